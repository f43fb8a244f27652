#pragma once
// The touch-screen lookup of the fast-sale screens: big buttons, and a search field chosen
// from a list that depends on the calling button.
#include "core/IleriBildirimler.h"
#include "shell/ArabulTemeli.h"

namespace talvo {

class TFArabulDevUnit2 : public TFArabulTemeli {
    Q_OBJECT
public:
    explicit TFArabulDevUnit2(QWidget* parent = nullptr);

    // Set by TDm::ArabulDev2 before the show; gColumnsWith is kept, not applied.
    QString gSql, gColumnsWith, Tip;
    QString gResultField1, gResultField2, gResultField3, gResultField4, gResultField5, gResultField6;
    QString gResultString1, gResultString2, gResultString3, gResultString4, gResultString5, gResultString6;

    QComboBox* cbTip = nullptr;     // the search field
    QLineEdit* EdDeger = nullptr;   // the search text
    QToolButton* BtnTamam = nullptr;
    QToolButton* cxButton2 = nullptr;

    // The search fields offered for a calling button and the one preselected; empty for
    // a button that has none (typing then does not filter).
    static QStringList AramaAlanlari(const QString& tip, QString* secili = nullptr);

    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString& genislikler,
                            const QString& tip) override;

    void BtnTamamClick();
    // A change of the search text (or Enter in it) filters the chosen field's column.
    void EdDegerChange();

protected:
    void FormShow() override;
};

TFArabulDevUnit2* FArabulDevUnit2();

} // namespace talvo
