#pragma once
// Which control of the window holds each input of a design: what builds the
// design from the controls, puts one into them and tells when one changes.
// A binding takes the member of kord::Design and the control; the pair
// decides how it is read and shown (a combo box gives its index to an index
// and its text to a text), and a pair that makes no sense does not compile.

#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "calculation/design.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QTableWidget;

// The grids of the bearing types 1 to 3: their values are the design's
// bearing figures.
using BearingGrids = std::array<QTableWidget*, 3>;

class DesignControls {
 public:
  // The control of one input: what reads it into a design, shows it from
  // one and calls back when the user changes it.
  struct Binding {
    std::function<void(kord::Design&)> read;
    std::function<void(const kord::Design&)> show;
    std::function<void(QObject* context, std::function<void()> changed)> connect;
  };

  template <typename Value, typename Control>
  void Bind(Value kord::Design::*member, Control* control) {
    bindings_.push_back({[=](kord::Design& design) { ReadControl(*control, design.*member); },
                         [=](const kord::Design& design) { ShowControl(*control, design.*member); },
                         [=](QObject* context, std::function<void()> changed) {
                           ConnectChange(*control, static_cast<const Value*>(nullptr), context, std::move(changed));
                         }});
  }

  // An input kept by something other than a control of the form (a page
  // built only when first shown keeps its value elsewhere).
  void Bind(Binding binding) { bindings_.push_back(std::move(binding)); }

  std::size_t Count() const { return bindings_.size(); }
  kord::Design Read() const;
  // Every input but the bearing figures, which the bearing data's editor
  // shows with the state of its own that goes with them.
  void Show(const kord::Design& design) const;
  // `changed` whenever the user changes an input.
  void ConnectChanges(QObject* context, const std::function<void()>& changed) const;

 private:
  static void ReadControl(const QLineEdit& field, std::string& text);
  static void ReadControl(const QComboBox& list, std::string& text);
  static void ReadControl(const QComboBox& list, int& index);
  static void ReadControl(const QButtonGroup& choice, int& id);
  static void ReadControl(const BearingGrids& grids, kord::BearingFileLines& lines);
  static void ShowControl(QLineEdit& field, const std::string& text);
  static void ShowControl(QComboBox& list, const std::string& text);
  static void ShowControl(QComboBox& list, int index);
  static void ShowControl(QButtonGroup& choice, int id);
  static void ShowControl(const BearingGrids&, const kord::BearingFileLines&) {}
  static void ConnectChange(QLineEdit& field, const std::string*, QObject* context, std::function<void()> changed);
  static void ConnectChange(QComboBox& list, const std::string*, QObject* context, std::function<void()> changed);
  static void ConnectChange(QComboBox& list, const int*, QObject* context, std::function<void()> changed);
  static void ConnectChange(QButtonGroup& choice, const int*, QObject* context, std::function<void()> changed);
  static void ConnectChange(const BearingGrids& grids, const kord::BearingFileLines*, QObject* context,
                            std::function<void()> changed);

  std::vector<Binding> bindings_;
};
