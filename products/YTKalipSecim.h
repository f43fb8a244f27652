#pragma once
// The washing-instruction template picker: the templates of a kind whose code contains the
// preset text; a row is handed back only on "TAMAM", a double-click or Enter.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFYTKalipSecim : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFYTKalipSecim(QWidget* parent = nullptr);
    ~TFYTKalipSecim() override;

    // Presets (also as the properties "gcinsKod" and "KalipKod").
    QString gcinsKod, KalipKod;
    GridView* dbgTV = nullptr;
    MemTable* mt_Kalip = nullptr;   // KalipKod, Unvan, Simge (display form)

    // Takes the current row as the result and closes.
    void sec();
    // The result; empty when nothing was chosen.
    QString secilenKod, secilenUnvan, secilenSimge;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
