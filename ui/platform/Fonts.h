#pragma once

// The form names the Japanese Windows fonts; this has Qt draw each with the metric-compatible
// font installed in its place, or with the family the catalogue of the language spoken names
// for it, and the desktop's font with the form's where the catalogue names one of its own. Call
// it once the application object exists, and again after the language changes.
void InstallFontSubstitutes();

// Without the stand-ins the captions are drawn with whatever fontconfig offers, often as boxes:
// says so in one line on stderr, naming the missing fonts and the packages that bring them.
void WarnOfMissingFonts();
