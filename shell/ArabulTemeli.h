#pragma once
// What the two lookup dialogs share: the grid of the query's rows, the search it starts
// with, the pick of the current row's result fields and the sorted column kept on close.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QList>

namespace talvo {

class ArabulIzgara;

class TFArabulTemeli : public TFBaseForm, public TDm::ArabulPencere {
    Q_OBJECT
public:
    using TFBaseForm::TFBaseForm;

    ArabulIzgara* izgara = nullptr;
    GridView* dbg = nullptr;

    GridView* aramaIzgarasi() override { return dbg; }
    QWidget* pencere() override { return this; }
    void AramaHazirla(int sutun, const QString& filtre, bool etkin) override;

    void cxButton2Click();

protected:
    void FormClose() override;
    // The current row's values of the result fields (an empty name gives "") into the
    // result strings, in order, and the dialog confirmed; nothing without a current row.
    // A name the query lacks throws and the dialog stays.
    void secileniAl(const QList<const QString*>& alanlar, const QList<QString*>& sonuclar);

    bool m_tamam = false;
    int m_siraliKonum = 0;
};

} // namespace talvo
