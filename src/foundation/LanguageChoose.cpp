/*
 * Gives each language the name under which its table is loaded.
 */
#include "foundation/LanguageChoose.h"

std::string LanguageChooseName(LanguageChoose language) {
    switch (language) {
        case LanguageChoose::paperEN: return "paperEN";
        case LanguageChoose::paperFr: return "paperFr";
        case LanguageChoose::paperGE: return "paperGE";
        case LanguageChoose::paperITA: return "paperITA";
        case LanguageChoose::paperJA: return "paperJA";
        case LanguageChoose::paperKO: return "paperKO";
        case LanguageChoose::paperPO: return "paperPO";
        case LanguageChoose::paperSP: return "paperSP";
        case LanguageChoose::paperVI: return "paperVI";
    }
    // Reached only by a value outside the enumerators, such as a cast 9, which then gets the
    // English table name.
    return "paperEN";
}
