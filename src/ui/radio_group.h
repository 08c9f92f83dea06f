#pragma once
// A group box of radio buttons used as one list with a selected index.

class QGroupBox;

// Index of the checked button among the box's radio buttons, in the order
// they were created; -1 when none is checked.
int RadioGroupIndex(const QGroupBox* group);
