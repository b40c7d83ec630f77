#include "screens/FormResult.h"

void FormResult::ResetText() {
    for (auto& text : texts)
        if (text) text->SetText("");
}
