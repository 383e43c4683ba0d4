// The program's start-up, in the order main runs it.
#pragma once

// Before the application object exists: platform tuning, where there is any.
void PrepareStartUp();

// Between creating the application object and showing the main window:
// name, Danish texts, form fonts, the forms, icon.
void StartProgram();
