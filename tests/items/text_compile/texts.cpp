// Texts for the compile check: one the code page holds, one it does not.
#include "items/kit/text.h"

#if defined(TEXT_CASE_accept)
constexpr auto kBytes = cp1252::Convert<cp1252::Length("Füllstand € ÿ")>("Füllstand € ÿ");
static_assert(kBytes.size() == 14 && kBytes[1] == '\xFC' && kBytes[10] == '\x80' && kBytes[12] == '\xFF');
const char* text = TX("Füllstand € ÿ");
#else
const char* text = TX("Füllstand \u2192 Meter");  // an arrow: not in Windows-1252
#endif
