/*
 * Card screen for the account card types, built on TFTanimKart. The base supplies the modes, the
 * checks and the key handling; this class supplies the key list, the lookup SQL, the fields and
 * the actual save and delete. Data access goes through a KartTipiService made anew for each use,
 * so the ledger class must be set in the menu session before the first read.
 */
#include "products/KartTipi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "products/KartTipiService.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QLabel>

namespace talvo {

TFrmKartTipi::TFrmKartTipi(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FrmKartTipi"));
    setWindowTitle(QStringLiteral("Kart Tipi"));
    Tag = 183400;
    ayar.aramaSonuc = QStringLiteral("mstip");
    ayar.aramaGenislik = QStringLiteral("100,250");
    ayar.cikisModlari = Mod::Ekle;
    ayar.cikisBosIseYok = true;
    ayar.etiketBosluk = false;
    ayar.ekleHerModda = true;

    auto* form = new QFormLayout(cxGroupBox2);
    EdtKartNo = new QLineEdit(cxGroupBox2);
    EdtKartNo->setObjectName(QStringLiteral("EdtKartNo"));
    form->addRow(etiket("lblKartNo", QStringLiteral("MsTip")), anahtarKur(EdtKartNo));
    EdtUnvan = new QLineEdit(cxGroupBox2);
    EdtUnvan->setObjectName(QStringLiteral("EdtUnvan"));
    form->addRow(etiket("lblUnvan", QStringLiteral("Ünvan")), EdtUnvan);
    CbAktif = new QCheckBox(QStringLiteral("AKTİF"), cxGroupBox2);
    CbAktif->setObjectName(QStringLiteral("CbAktif"));
    form->addRow(QString(), CbAktif);
}

KartTipiService TFrmKartTipi::servis() const
{
    // the class is the opener's, read at every use: the menu sets it after creating us
    return KartTipiService(*Dm, menuSession().glbKebir);
}

QStringList TFrmKartTipi::anahtarListesi()
{
    return servis().anahtarlar();
}

QString TFrmKartTipi::aramaSql() const
{
    return servis().aramaSql();
}

// An unknown code returns false and leaves the fields as they were.
bool TFrmKartTipi::KayitOku(const QString& mstip)
{
    const std::optional<KartTipiKaydi> k = servis().oku(mstip);
    if (!k)
        return false;
    EdtKartNo->setText(k->mstip);
    EdtUnvan->setText(k->unvan);
    CbAktif->setChecked(k->aktif);
    return true;
}

// The result is ignored on purpose of the mode: a code not yet stored simply keeps the typed
// fields for the new record.
void TFrmKartTipi::anahtarCikisAdimi()
{
    KayitOku(gosterilenAnahtar());
}

// The tick comes after the base step, so a new record starts as active whatever that step did to
// the box.
void TFrmKartTipi::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    CbAktif->setChecked(true);
}

void TFrmKartTipi::BtnDegistirClick()
{
    TFTanimKart::BtnDegistirClick();
    EdtUnvan->setFocus();
}

// glbDurum must be read before Gecis(Gozat) changes it, since it decides between insert and
// update. When calistir reports failure the method stops there, with the mode and the typed values
// unchanged.
void TFrmKartTipi::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    const KartTipiKaydi k{EdtKartNo->text().trimmed(), EdtUnvan->text(), CbAktif->isChecked()};
    if (!calistir([&] { servis().kaydet(k, glbDurum == Ekle); }))
        return;
    EdtUnvan->setFocus();
    Gecis(Gozat);
    TFTanimKart::BtnKaydetClick();
}

// The tests run in order, so the confirmation question appears only in browse mode and with the
// delete right. The name goes along because the service deletes by code and name together.
void TFrmKartTipi::BtnSilClick()
{
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { servis().sil(EdtKartNo->text().trimmed(), EdtUnvan->text()); }))
        Gecis(Bos);
}

// A missing Dm counts as having no right. The call blocks until the screen is closed.
void TFrmKartTipi::CariKarttanAc(QWidget* parent)
{
    const QString cls = QStringLiteral("TFrmKartTipi");
    if (!Dm || !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 183400)) {
        Dialogs::showMessage(QStringLiteral("Kart Tipi Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    // One screen at a time: a second request while it is open does nothing.
    if (Screens::instance(cls))
        return;
    auto* f = new TFrmKartTipi(parent);
    // Registered before exec, because the check above must find the screen while its event loop
    // runs. The entry is cleared after the delete, so no stale pointer remains and the screen can
    // open again.
    Screens::setInstance(cls, f);
    f->exec();
    delete f;
    Screens::setInstance(cls, nullptr);
}

} // namespace talvo
