/*
 * Copies the form's label, list and button texts into the captions, keeping each name at the index
 * or id its control reports.
 */
#include "ui/window/record_captions.h"

#include "ui_MainUnit.h"

namespace {

std::vector<std::string> ItemsOf(const QComboBox* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->count(); ++i) names.push_back(list->itemText(i).toStdString());
  return names;
}

// The buttons by their ids, 0 up.
std::vector<std::string> ButtonsOf(const QButtonGroup* group) {
  std::vector<std::string> names;
  // Stops at the first id without a button, so ids must run from 0 without gaps: 0, 1, 3 would
  // give two names.
  for (int id = 0; group->button(id); ++id) names.push_back(group->button(id)->text().toStdString());
  return names;
}

}  // namespace

// Reads through the form's pointers, so the form must be set up first.
kord::RecordCaptions WindowCaptions(const Ui::TMavrenForm& form) {
  kord::RecordCaptions captions;
  const QLabel* titles[] = {form.Label1, form.Label2, form.Label3};
  for (std::size_t type = 0; type < 3; ++type) captions.bearingTitles[type] = titles[type]->text().toStdString();
  captions.rearNames = ItemsOf(form.ComboBox1);
  captions.frontNames = ItemsOf(form.ComboBox2);
  captions.methodNames = ButtonsOf(form.RadioGroup1Buttons);
  captions.solverNames = ButtonsOf(form.RadioGroup2Buttons);
  captions.bendingNames = ButtonsOf(form.RadioGroup3Buttons);
  return captions;
}
