#pragma once

// What the opening screen opens.
enum class CardOrBox { card = 0, box = 1 };
