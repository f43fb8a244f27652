/*
 * One dialog edits any of the kind lists; the list value given at construction chooses its object
 * name, title and columns, and three thin subclasses fix that value. Showing the form loads the
 * rows through CinsListesiService and fills the choices of the kind column, which are read again
 * whenever the grid's view gets the focus. Saving posts the row in edit, hands the whole table to
 * the service and then closes, so an error thrown on the way keeps the dialog open.
 */
#include "products/CinsListesiTanim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QEvent>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

struct CinsEkrani {
    const char* formAdi;
    const char* baslik;
};

CinsEkrani ekran(CinsListesi l)
{
    switch (l) {
    case CinsListesi::Beden:
        return {"FBedenOlculeri", "BEDEN ÖLÇÜLERİ"};
    case CinsListesi::Varyant:
        return {"FVaryant", "VARYANTLAR"};
    case CinsListesi::OlcuBirimi:
        break;
    }
    return {"FOlcuBirimleri", "ÖLÇÜ BİRİMLERİ"};
}

} // namespace

TFCinsListesi::TFCinsListesi(CinsListesi liste, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_liste(liste)
{
    const CinsEkrani e = ekran(liste);
    setObjectName(QString::fromLatin1(e.formAdi));
    // The titles hold Turkish letters and must be read as UTF-8; the object names are plain ASCII.
    setWindowTitle(QString::fromUtf8(e.baslik));
    resize(460, 480);
    CinsListesiService::alanlar(liste, *mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("dbgTV"), mt, true);
    if (CinsListesiService::numarali(liste))
        dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVCinsKod"), QStringLiteral("CinsKod"), QStringLiteral("CinsKod"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 220);
    l->addWidget(dbgTV, 1);
    BtnTamam = nitelik::dugme(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnExit = nitelik::dugme(cxGroupBox1, "BtnExit", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnTamam, BtnExit}));
    // The filter sits on the inner view because eventFilter compares the watched object with that
    // view.
    dbgTV->view()->installEventFilter(this);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); },
                   QStringLiteral("İşlem başarısız."));
    connectGuarded(BtnExit, &QPushButton::clicked, this, [this] { reject(); });
}

bool TFCinsListesi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbgTV->view() && event->type() == QEvent::FocusIn)
        guarded([this] { dbgEnter(); });
    return TFBaseForm::eventFilter(watched, event);
}

void TFCinsListesi::dbgEnter()
{
    // only listed kinds are taken; a stored one stays as it is until edited
    dbgTV->columnByName(QStringLiteral("dbgTVCinsKod"))->setPickList(CinsListesiService(*Dm).cinsler());
}

void TFCinsListesi::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        CinsListesiService(*Dm).oku(m_liste, *mt);
        // Fills the choices at opening without waiting for a focus event.
        dbgEnter();
    });
}

void TFCinsListesi::BtnTamamClick()
{
    // When the row in edit cannot be posted, the click ends here with nothing saved and the form
    // still open.
    if (!dbgTV->postRow())
        return;
    CinsListesiService(*Dm).kaydet(m_liste, *mt);
    accept();
}

TFBedenOlculeri::TFBedenOlculeri(QWidget* parent) : TFCinsListesi(CinsListesi::Beden, parent) {}
TFVaryant::TFVaryant(QWidget* parent) : TFCinsListesi(CinsListesi::Varyant, parent) {}
TFOlcuBirimleri::TFOlcuBirimleri(QWidget* parent) : TFCinsListesi(CinsListesi::OlcuBirimi, parent) {}

} // namespace talvo
