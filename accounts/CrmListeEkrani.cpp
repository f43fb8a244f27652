/*
 * Edits one customer relations list in a grid whose title, columns, defaults and required fields
 * come from the CrmListe entry for m_sinif and Tip. FormShow loads the rows through
 * CrmService::oku, satirKabul checks a row when the grid posts it, and BtnKaydetClick sends the
 * rows back to CrmService::kaydet. SonSiraNo links these steps: it holds the highest row number
 * met so far, from which new rows are numbered.
 */
#include "accounts/CrmListeEkrani.h"

#include "accounts/CrmService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

TFCrmCariListe::TFCrmCariListe(const QString& sinif, QWidget* parent) : TFBaseForm(parent), m_sinif(sinif)
{
    // Drops the leading T, so "TFCrmCariVarliklar" names the form "FCrmCariVarliklar".
    setObjectName(sinif.mid(1));
    // Tip is still empty during construction, so this entry serves only the title and columns.
    // Code that touches a table or checks a row must go through liste().
    const CrmListe& l = crmListe(m_sinif);
    setWindowTitle(QString::fromUtf8(l.baslik));
    resize(640, 420);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* bar = new QHBoxLayout;
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    bar->addWidget(BtnKaydet);
    bar->addWidget(BtnCikis);
    bar->addStretch(1);
    lay->addLayout(bar);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    lay->addWidget(dbgTV, 1);

    mt.addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    GridColumn* no = dbgTV->addColumn(QStringLiteral("dbgTVNo"), QStringLiteral("No"), QStringLiteral("No"), 50);
    no->setReadOnly(true);
    // every member shares the field names of its family row; the structure lists differ only in table
    for (const CrmSutun& s : l.sutunlar) {
        const QString alan = QString::fromLatin1(s.alan);
        mt.addField(alan, QMetaType(s.tur), QString::fromLatin1(s.bicim));
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, QString::fromUtf8(s.baslik), 140);
        if (!s.secenekler.isEmpty())
            c->setPickList(s.secenekler);
    }
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    dbgTV->setDeleteAllowed(true);
    dbgTV->setNewRowDefaults([this] {
        // Worked out when a row is added, not here: with rows 1, 2 and 7 on screen SonSiraNo is 7
        // and the new row gets 8. Gaps are not filled.
        QVariantMap r{{QStringLiteral("No"), SonSiraNo + 1}};
        for (const CrmSutun& s : liste().sutunlar)
            if (s.varsayilan.isValid())
                r.insert(QString::fromLatin1(s.alan), s.varsayilan);
        return r;
    });
    dbgTV->setRowPoster([this](int row) { return satirKabul(row); });

    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

// Looked up on every call because Tip is set after construction and can change which table is
// used.
const CrmListe& TFCrmCariListe::liste() const
{
    return crmListe(m_sinif, Tip);
}

void TFCrmCariListe::FormShow()
{
    TFBaseForm::FormShow();
    SonSiraNo = 0;
    mt.clear();
    mt.beginUpdate();
    for (const QVariantMap& r : CrmService(*Dm, Kebir, KartNo).oku(liste())) {
        const int row = mt.appendRow(r);
        SonSiraNo = std::max(SonSiraNo, mt.value(row, QStringLiteral("No")).toInt());
    }
    mt.endUpdate();
    mt.sort(QStringLiteral("No"));
}

bool TFCrmCariListe::satirKabul(int row)
{
    for (const CrmSutun& s : liste().sutunlar) {
        const QVariant v = mt.value(row, QString::fromLatin1(s.alan));
        if (s.zorunlu && (v.isNull() || v.toString().trimmed().isEmpty())) {
            Dialogs::showMessage(QString::fromUtf8(liste().eksikMesaji));
            return false;
        }
    }
    SonSiraNo = std::max(SonSiraNo, mt.value(row, QStringLiteral("No")).toInt());
    return true;
}

void TFCrmCariListe::BtnKaydetClick()
{
    Dm->ReConn_to_DB();
    // Posts the row still being edited, so that its values are in mt before the rows are
    // collected. A refused row stops the save.
    if (!dbgTV->postRow())
        return;
    QList<QVariantMap> satirlar;
    // Every field goes along, No included, because kaydet deletes the stored rows and writes these
    // in their place with No as the id.
    for (int row : dbgTV->displayedRows()) {
        QVariantMap r;
        for (const QString& f : mt.fieldNames())
            r.insert(f, mt.value(row, f));
        satirlar << r;
    }
    try {
        CrmService(*Dm, Kebir, KartNo).kaydet(liste(), satirlar);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    // The two structure lists stay open after a save; the other lists close.
    if (liste().kaydedinceKapanir)
        close();
}

} // namespace talvo
