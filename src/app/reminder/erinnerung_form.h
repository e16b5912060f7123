#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "app/reminder/erinnerung.h"

class QChar;
class QKeyEvent;
class QRadioButton;
class QSpinBox;

namespace Ui {
class ErinnerungForm;
}

namespace quintrelo {

// The dialog in which the user chooses the reminder schedule. It edits only
// Turnus and Nummer, and only when it is confirmed; it never saves.
class TErinnerungForm : public QDialog {
  Q_OBJECT

 public:
  explicit TErinnerungForm(QWidget* parent = nullptr);
  ~TErinnerungForm() override;

  // Shows the dialog preset from the schedule; true when the user confirmed,
  // and the schedule then holds the choice.
  bool Execute(TErinnerung& schedule);
  // Enables and colours the spin edit that belongs to the selected row.
  void UpdateControls();

  void TurnusRBClick();
  // Lets digits and backspace pass; any other character becomes the null
  // character, which the spin edit then ignores.
  void StundenEditKeyPress(QObject* sender, QChar& key);
  void OKBtClick();
  void AbbrechenBtClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One row of the dialog: its radio button, the kind it stands for and the
  // spin edit whose value becomes Nummer (none for "Stündlich" and
  // "Nicht erneut", which keep Nummer).
  struct Row {
    QRadioButton* button;
    std::uint8_t turnus;
    QSpinBox* edit;
  };
  std::array<Row, 5> Rows() const;
  std::array<QSpinBox*, 3> Edits() const;
  std::optional<Row> SelectedRow() const;
  void Preset(const TErinnerung& schedule);
  void StoreChoice(TErinnerung& schedule) const;
  void Refuse(QSpinBox* edit, const char* message);

  std::unique_ptr<Ui::ErinnerungForm> ui;
};

// Lets the user edit the schedule in a new reminder dialog; true when the
// user confirmed it.
bool EditErinnerung(TErinnerung& schedule);

}  // namespace quintrelo
