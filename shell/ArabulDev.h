#pragma once
// The shared lookup dialog behind TDm::ArabulDev: the rows of one query in a grid, the
// user picks one and its chosen fields go back to the caller.
#include "core/IleriBildirimler.h"
#include "shell/ArabulTemeli.h"

namespace talvo {

class TFArabulDevUnit : public TFArabulTemeli {
    Q_OBJECT
public:
    explicit TFArabulDevUnit(QWidget* parent = nullptr);

    // Set by TDm::ArabulDev before the show.
    QString gSql, gColumnsWith;
    QString gResultField1, gResultField2, gResultField3, gResultField4;
    QString gResultField5, gResultField6, gResultField7, gResultField8;
    // The picked row's values; kept from the last pick when the user leaves.
    QString gResultString1, gResultString2, gResultString3, gResultString4;
    QString gResultString5, gResultString6, gResultString7, gResultString8;

    QGroupBox* GrpIslemler = nullptr;
    QPushButton* BtnTamam = nullptr;
    QPushButton* cxButton2 = nullptr;   // "Çıkış"

    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString& genislikler,
                            const QString& tip) override;

    // Confirm: the current row's result fields; a name the query lacks throws and the
    // dialog stays.
    void BtnTamamClick();

protected:
    void FormShow() override;

private:
    int m_genislik = 0;             // what the bound columns need, within the screen
    bool m_kendiGenisligi = false;  // no stored layout: the window takes exactly that
};

// The shared dialogs made at start-up (made now when the start-up did not).
TFArabulDevUnit* FArabulDevUnit();

// Registers TFArabulDevUnit, TFArabulDevUnit2 and TFListeleDev with the screens and hands
// the data module its lookup dialogs. The start-up calls it before making the shared forms.
void registerLookupDialogs();

} // namespace talvo
