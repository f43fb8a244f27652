#pragma once
// The touch-screen lookup of the fast-sale screens: big buttons, and a search field chosen
// from a list that depends on the calling button.
#include "core/Dm.h"
#include "shell/BaseForm.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace talvo {

class ArabulIzgara;
class GridView;

class TFArabulDevUnit2 : public TFBaseForm, public TDm::ArabulPencere {
    Q_OBJECT
public:
    explicit TFArabulDevUnit2(QWidget* parent = nullptr);

    // Set by TDm::ArabulDev2 before the show; gColumnsWith is kept, not applied.
    QString gSql, gColumnsWith, Tip;
    QString gResultField1, gResultField2, gResultField3, gResultField4, gResultField5, gResultField6;
    QString gResultString1, gResultString2, gResultString3, gResultString4, gResultString5, gResultString6;

    ArabulIzgara* izgara = nullptr;
    GridView* dbg = nullptr;
    QComboBox* cbTip = nullptr;     // the search field
    QLineEdit* EdDeger = nullptr;   // the search text
    QToolButton* BtnTamam = nullptr;
    QToolButton* cxButton2 = nullptr;

    // The search fields offered for a calling button and the one preselected; empty for
    // a button that has none (typing then does not filter).
    static QStringList AramaAlanlari(const QString& tip, QString* secili = nullptr);

    GridView* aramaIzgarasi() override { return dbg; }
    QWidget* pencere() override { return this; }
    void AramaHazirla(int sutun, const QString& filtre, bool etkin) override;
    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString& genislikler,
                            const QString& tip) override;

    void BtnTamamClick();
    void cxButton2Click();
    // A change of the search text (or Enter in it) filters the chosen field's column.
    void EdDegerChange();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool m_tamam = false;
    int m_siraliKonum = 0;
};

TFArabulDevUnit2* FArabulDevUnit2();

} // namespace talvo
