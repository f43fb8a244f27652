/*
 * Shows the titles of one of three tables in a one-column grid and writes them back on request.
 * The Liste given to the constructor picks the object name, the window title and, through the
 * service, the table. `mt` is the shared state: FormShow fills it, the grid works on it and
 * BtnKaydetClick hands it to the service, closing the window when something was written.
 */
#include "products/TanimListesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

namespace {

struct Uye {
    TanimListesiService::Liste liste;
    const char* nesne;
    const char* baslik;
};
const Uye kUyeler[] = {
    {TanimListesiService::Liste::Sezon, "FSezonTanim", "Sezon Tanım"},
    {TanimListesiService::Liste::Kategori, "FKategoriTanim", "Kategori Tanım"},
    {TanimListesiService::Liste::Tema, "FTemaTanim", "Tema Tanım"},
};

// A new Liste value needs its own row in kUyeler; without one the screen would carry the name and
// title of the first row.
const Uye& uye(TanimListesiService::Liste l)
{
    for (const Uye& u : kUyeler)
        if (u.liste == l)
            return u;
    return kUyeler[0];
}

} // namespace

TFTanimListesi::TFTanimListesi(TanimListesiService::Liste liste, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_liste(liste)
{
    setObjectName(QString::fromLatin1(uye(liste).nesne));
    setWindowTitle(QString::fromUtf8(uye(liste).baslik));
    resize(340, 420);
    nitelik::alanlariKur(*mt, {{QStringLiteral("Unvan"), QMetaType::QString}});
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgListe = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("dbgListe"), mt, true);
    dbgListe->addColumn(QStringLiteral("dbgListeUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 240);
    l->addWidget(dbgListe, 1);
    BtnKaydet = nitelik::dugme(cxGroupBox1, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    l->addLayout(nitelik::dugmeSatiri({BtnKaydet, BtnCikis}));
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); }, nitelik::kTamamlanamadi);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFTanimListesi::FormShow()
{
    TFBaseForm::FormShow();
    TanimListesiService(*Dm, m_liste).oku(*mt);
}

// An error thrown by the save skips accept(), so the window stays open with the entered rows, and
// the guarded connection in the constructor handles it.
void TFTanimListesi::BtnKaydetClick()
{
    Dm->ReConn_to_DB();
    if (!TanimListesiService(*Dm, m_liste).kaydet(*mt)) {
        // an emptied grid never empties the stored list
        Dialogs::showMessage(QStringLiteral("Liste boş; kayıtlı liste değiştirilmedi."));
        return;
    }
    accept();
}

} // namespace talvo
