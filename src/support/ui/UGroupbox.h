// Drawing one of the checked check boxes of a group box at random.
#pragma once

#include <QString>

class QGroupBox;

// Sets name to the object name of a checked check box among the direct child
// widgets of group, each with the same chance. With none checked, reports it
// and leaves name empty.
void GetRandomCheckBoxInGroup(QGroupBox* group, QString& name);
