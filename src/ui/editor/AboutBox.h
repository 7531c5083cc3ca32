#pragma once

class QWidget;

// "O programie": the program's name, the version of the build, and what it is for.
void ShowAboutBox(QWidget* aParent);
