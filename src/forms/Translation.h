// Qt's own Danish texts for standard buttons and dialogs.
#pragma once

// Installs Qt's Danish translation for the application's lifetime; false
// when the translation files are not installed.
bool InstallDanishTranslation();
