#pragma once

#include <string>

// The languages a table may exist for; the names are also the tables' file names.
enum class LanguageChoose {
    paperEN = 0,
    paperFr = 1,
    paperGE = 2,
    paperITA = 3,
    paperJA = 4,
    paperKO = 5,
    paperPO = 6,
    paperSP = 7,
    paperVI = 8,
};

std::string LanguageChooseName(LanguageChoose language);
