/*
 * Runs the dialog that edits the reminder schedule. Rows ties five radio buttons to schedule
 * kinds, and each row may have a spin edit whose value becomes Nummer. Execute presets the buttons
 * and edits from the schedule, enables only the selected row's edit and runs the dialog through
 * ExecWaitingDialog. Only on acceptance does StoreChoice write the choice back. OKBtClick checks
 * the selected row's value before it accepts; a refused value keeps the dialog open with the focus
 * on that edit. An event filter on every spin edit hands each typed character to
 * StundenEditKeyPress and swallows those it turns null.
 */
#include "app/reminder/erinnerung_form.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/dialogs/waiting_dialogs.h"
#include "tools/files/messagedlg.h"
#include "ui_ErinnerungForm.h"

namespace quintrelo {

namespace {

constexpr char kInvalidHour[] = "Sie haben eine ungültige Uhrzeit eingetragen.";
constexpr char kInvalidNumber[] = "Bitte geben Sie eine korrekte numerischen Wert.";

// The characters the user types rather than the keys that edit or move.
bool IsTypedCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  // Backspace counts as typed so that the filter hands it on, and StundenEditKeyPress lets it
  // through. Keys whose text is empty or longer than one character, such as arrows or Delete, pass
  // unfiltered.
  return text.size() == 1 && (text[0].isPrint() || text[0] == QChar('\b'));
}

}  // namespace

TErinnerungForm::TErinnerungForm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ErinnerungForm>()) {
  ui->setupUi(this);
  // Every radio button refreshes which edit is enabled, the rows without an edit too, so choosing
  // one of those disables all edits.
  for (const Row& row : Rows()) {
    connect(row.button, &QRadioButton::clicked, this, &TErinnerungForm::TurnusRBClick);
  }
  for (QSpinBox* edit : Edits()) {
    // The spin edit takes the focus and the key presses of its line edit.
    edit->installEventFilter(this);
  }
  connect(ui->OKBt, &QPushButton::clicked, this, &TErinnerungForm::OKBtClick);
  connect(ui->AbbrechenBt, &QPushButton::clicked, this, &TErinnerungForm::AbbrechenBtClick);
}

TErinnerungForm::~TErinnerungForm() = default;

std::array<TErinnerungForm::Row, 5> TErinnerungForm::Rows() const {
  // The turnus numbers follow the schedule's kinds: 1 daily at an hour, 2 hourly, 3 every Nummer
  // hours, 4 every Nummer days, 0 never.
  return {{{ui->EinmalRB, 1, ui->StundeEdit},
           {ui->StuendlichRB, 2, nullptr},
           {ui->AlleStudenRB, 3, ui->StundenEdit},
           {ui->AlleTageRB, 4, ui->TageEdit},
           {ui->NichtErneutRB, 0, nullptr}}};
}

std::array<QSpinBox*, 3> TErinnerungForm::Edits() const {
  return {ui->StundeEdit, ui->StundenEdit, ui->TageEdit};
}

std::optional<TErinnerungForm::Row> TErinnerungForm::SelectedRow() const {
  for (const Row& row : Rows()) {
    if (row.button->isChecked()) {
      return row;
    }
  }
  return std::nullopt;
}

bool TErinnerungForm::Execute(TErinnerung& schedule) {
  setFixedSize(size());
  Preset(schedule);
  UpdateControls();
  if (ExecWaitingDialog(*this) != QDialog::Accepted) {
    return false;
  }
  StoreChoice(schedule);
  return true;
}

void TErinnerungForm::Preset(const TErinnerung& schedule) {
  for (const Row& row : Rows()) {
    // An exclusive radio button refuses to be cleared; a kind without a row
    // must leave all of them clear.
    row.button->setAutoExclusive(false);
    // A Turnus without a row, such as 7, matches no button, so all stay clear and SelectedRow
    // gives nothing.
    row.button->setChecked(schedule.Turnus == row.turnus);
    row.button->setAutoExclusive(true);
  }
  for (QSpinBox* edit : Edits()) {
    // All three edits receive Nummer whichever row is selected, so switching rows in the dialog
    // starts from the stored number; QSpinBox clamps it into each edit's range.
    edit->setValue(schedule.Nummer);
  }
}

void TErinnerungForm::StoreChoice(TErinnerung& schedule) const {
  const std::optional<Row> selected = SelectedRow();
  // With no button checked the schedule becomes 0, never, and Nummer is left as it was.
  schedule.Turnus = selected ? selected->turnus : 0;
  if (selected && selected->edit != nullptr) {
    schedule.Nummer = selected->edit->value();
  }
}

void TErinnerungForm::UpdateControls() {
  const std::optional<Row> selected = SelectedRow();
  QSpinBox* active = selected ? selected->edit : nullptr;
  for (QSpinBox* edit : Edits()) {
    // Exactly one edit is enabled for the rows that own one; for hourly, never or no selection all
    // three are disabled.
    edit->setEnabled(edit == active);
  }
  const QPalette& system = QApplication::palette();
  for (QSpinBox* edit : Edits()) {
    QPalette palette = edit->palette();
    // A disabled edit takes the application palette's Button colour as its background, the active
    // one its Base colour.
    palette.setColor(QPalette::Base,
                     system.color(edit == active ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
  }
}

void TErinnerungForm::TurnusRBClick() {
  UpdateControls();
}

void TErinnerungForm::StundenEditKeyPress(QObject* /*sender*/, QChar& key) {
  const bool digit = key >= QChar('0') && key <= QChar('9');
  if (!digit && key != QChar('\b')) {
    key = QChar();
  }
}

void TErinnerungForm::OKBtClick() {
  // The unsigned cast turns a negative hour into a huge value, so -1 is refused together with 24
  // and above.
  if (ui->EinmalRB->isChecked() && static_cast<unsigned>(ui->StundeEdit->value()) >= 24) {
    Refuse(ui->StundeEdit, kInvalidHour);
  } else if (ui->AlleStudenRB->isChecked() && ui->StundenEdit->value() == 0) {
    Refuse(ui->StundenEdit, kInvalidNumber);
  } else if (ui->AlleTageRB->isChecked() && ui->TageEdit->value() == 0) {
    Refuse(ui->TageEdit, kInvalidNumber);
  } else {
    accept();
  }
}

void TErinnerungForm::Refuse(QSpinBox* edit, const char* message) {
  edit->setFocus();
  // Only an OK button; since accept is not called, the dialog stays open for a correction.
  ShowMessageDlg(this, windowTitle().toStdString(), message, mtError, MsgDlgButtons({mbOK}), 0);
}

void TErinnerungForm::AbbrechenBtClick() {
  reject();
}

bool TErinnerungForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    if (IsTypedCharacter(keyEvent)) {
      QChar key = keyEvent.text()[0];
      StundenEditKeyPress(watched, key);
      // True swallows the event, so a refused character never reaches the spin edit; an allowed
      // one returns false and the edit handles the original event.
      return key.isNull();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TErinnerungForm::keyPressEvent(QKeyEvent* event) {
  // The dialog has no cancel button: Escape must not close it.
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handling would reject the dialog on Escape; skipping it keeps the dialog open
    // and lets the ignored event travel on to the parent.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool EditErinnerung(TErinnerung& schedule) {
  // The form lives only for this call, on the stack, under the parent WaitingDialogParent gives.
  TErinnerungForm form(WaitingDialogParent());
  return form.Execute(schedule);
}

}  // namespace quintrelo
