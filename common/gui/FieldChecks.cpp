/*
 * Joins a check table to a window's text fields: fields_ maps each input index to its field. Host
 * gives RunCheckPass access to those fields, the error box and the recomputation. RunPass runs
 * only while armed and never during a quiet write. JudgeTyped and Accepted build the texts
 * themselves and call EvaluatePass, which gets no host, so they neither write nor open boxes.
 * boxesOpen_ is above zero while a modal box runs, and Accepted refuses during that time.
 */
#include "common/gui/FieldChecks.h"

#include "common/gui/LuvoFrame.h"
#include "common/gui/NumericField.h"

namespace luvo {

namespace {

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The text a field works with, the full one behind a shortened one it shows.
std::string Utf8(const wxTextCtrl* field) {
    // A NumericField may show a shortened text, so the checks read its full WorkingText.
    const auto* numeric = dynamic_cast<const NumericField*>(field);
    return Utf8(numeric != nullptr ? numeric->WorkingText() : field->GetValue());
}

}  // namespace

class FieldChecks::Host : public CheckHost {
  public:
    Host(FieldChecks& checks, wxWindow* boxParent) : checks_(checks), boxParent_(boxParent) {}

    std::string Text(int input) const override {
        wxTextCtrl* field = checks_.Field(input);
        // An input without a declared field reads as empty text.
        return field != nullptr ? Utf8(field) : std::string();
    }

    void Write(int input, const std::string& text) override {
        // SetValue raises the field's change event at once: the nested pass runs inside it.
        if (wxTextCtrl* field = checks_.Field(input)) field->SetValue(wxString::FromUTF8(text));
    }

    void WriteQuietly(int input, const std::string& text) override {
        wxTextCtrl* field = checks_.Field(input);
        if (field == nullptr) return;
        // SetValue raises the change event, which calls RunPass; the flag makes that call return
        // at once, so a correction starts no pass of its own.
        checks_.writingQuietly_ = true;
        field->SetValue(wxString::FromUTF8(text));
        checks_.writingQuietly_ = false;
    }

    void ShowBox(const std::string& caption, const std::string& message) override {
        // Accepted returns false while the box is open, so a repaint during the modal loop does
        // not compute.
        ++checks_.boxesOpen_;
        ++checks_.boxesShown_;
        ShowErrorBox(boxParent_, wxString::FromUTF8(message), wxString::FromUTF8(caption));
        --checks_.boxesOpen_;
    }

    void Recompute() override { checks_.recompute_(); }

  private:
    FieldChecks& checks_;
    wxWindow* boxParent_;
};

FieldChecks::FieldChecks(const CheckTable& table, std::function<void()> recompute)
    : table_(table), recompute_(std::move(recompute)), fields_(table.inputCount, nullptr) {}

// at() throws for an input outside the table's count, while Field returns null for one.
void FieldChecks::Declare(int input, wxTextCtrl* field) { fields_.at(input) = field; }

wxTextCtrl* FieldChecks::Field(int input) const {
    return input >= 0 && input < static_cast<int>(fields_.size()) ? fields_[input] : nullptr;
}

void FieldChecks::RunPass(wxWindow* boxParent) {
    if (!armed_ || writingQuietly_) return;
    Host host(*this, boxParent);
    RunCheckPass(table_, host);
}

FieldTextState FieldChecks::JudgeTyped(const wxTextCtrl* field, const wxString& text) const {
    if (!armed_) return FieldTextState::Accepted;
    // Finds the input whose declared field is `field`; a field not in the table falls through and
    // is accepted.
    for (int input : table_.order) {
        if (Field(input) != field) continue;
        const FieldTextState own = JudgeTypedText(Utf8(text), RangeOf(table_.rule(input)));
        if (own != FieldTextState::Accepted) return own;
        // A value on the way to another ("0" of "0.5") must neither rewrite other fields nor
        // raise the sum box, whose modal start would take the next keys: the sum rule waits
        // for the finished text.
        CheckTexts texts(table_.inputCount);
        for (int other : table_.order) {
            if (wxTextCtrl* f = Field(other)) texts[other] = Utf8(f);
        }
        // The typed text stands in for the field's current text, so the pass judges the state the
        // key would produce.
        texts[input] = Utf8(text);
        const PassOutcome::Kind kind = EvaluatePass(table_, texts).kind;
        return kind == PassOutcome::Kind::SumCorrection || kind == PassOutcome::Kind::SumBox
                   ? FieldTextState::Pending
                   : FieldTextState::Accepted;
    }
    return FieldTextState::Accepted;
}

bool FieldChecks::Accepted() const {
    // A pass is still stopped inside its box, so the inputs are not settled.
    if (boxesOpen_ > 0) return false;
    CheckTexts texts(table_.inputCount);
    for (int input : table_.order) {
        if (wxTextCtrl* field = Field(input)) texts[input] = Utf8(field);
    }
    return EvaluatePass(table_, texts).kind == PassOutcome::Kind::Accepted;
}

}  // namespace luvo
