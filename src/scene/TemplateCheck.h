#pragma once

class Done_GameController;

namespace scene {

// Logs every pooled template whose references (an explosion, a chick, a rock's enemies) are
// missing, naming the template and the field, so a scene built in the wrong order shows itself
// at start-up instead of in the one wave that needs it. Returns how many were missing.
int CheckPooledTemplates(const Done_GameController& controller);

}  // namespace scene
