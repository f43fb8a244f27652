/*
 * Builds the tabbed screen of system-wide preferences, fills it from the database and stores it
 * again. The constructor gives the controls object names, and the key table of
 * SistemTercihleriService pairs keys with those names, so loading and saving loop over the table
 * instead of naming controls. Yukle() has to run before a save, because a save writes whatever the
 * controls hold, for the whole table. BtnYazdirClick() collects the control values as text, passes
 * them to the service with mtRooter and mtKdvRooter, and then copies them into the session kept by
 * Dm. The two routing tables are shared with the grids, so edited rows reach the save without a
 * separate collecting step.
 */
#include "administration/SistemTercihleri.h"

#include "administration/SistemTercihleriService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "shell/AdliDenetim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The name is more than a label: the key table refers to controls by it, so it must match the
// table's spelling exactly, including upper and lower case.
QLineEdit* kutuMetin(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

TFSistemTercihleri::TFSistemTercihleri(QWidget* parent)
    : TFTercihEkrani(parent, QStringLiteral("SistemTercihler")), mtRooter(std::make_unique<MemTable>()),
      mtKdvRooter(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FSistemTercihleri"));
    setWindowTitle(QStringLiteral("Sistem Tercihleri"));
    Tag = 202300;
    // Both tables are prepared here, before the grids below receive pointers to them and before
    // Yukle() has rows read into them.
    TercihService::yonlendirmeAlanlari(*mtRooter);
    TercihService::yonlendirmeAlanlari(*mtKdvRooter);

    // GENEL
    auto* genel = new QWidget(pg);
    genel->setObjectName(QStringLiteral("TabGenel"));
    auto* gl = new QVBoxLayout(genel);
    auto* ust = new QFormLayout;
    ust->addRow(QStringLiteral("Hesap Formatı"),
                liste(genel, QStringLiteral("cb_HesapFormat"),
                      {QStringLiteral("###.##.#####;1;_"), QStringLiteral("###.###.###.###;1;_"),
                       QStringLiteral("###.##.###;1;_"), QStringLiteral("###.#####;1;_")}));
    ust->addRow(QStringLiteral("Varsayılan Kur Cinsi"),
                liste(genel, QStringLiteral("cb_DefaultKur"),
                      {QStringLiteral("ALISKUR"), QStringLiteral("SATISKUR"), QStringLiteral("EALISKUR"),
                       QStringLiteral("ESATISKUR")}));
    // The key behind this list has the form B::Pozisyon, so the order of the items carries
    // meaning; add new ones at the end.
    ust->addRow(QStringLiteral("Kumaş Maliyet"),
                liste(genel, QStringLiteral("CbKumasMaliyet"), {QStringLiteral("Satın Alma"), QStringLiteral("Stok Maliyet")}));
    gl->addLayout(ust);
    auto* cek = new QGroupBox(QStringLiteral("ÇEK / SENET"), genel);
    auto* cl = new QVBoxLayout(cek);
    adliEkle<QCheckBox>(cl, "chb_flgceksadecemusteridenalinsin", QStringLiteral("Çek Sadece Müşteriden Alınsın"), cek);
    adliEkle<QCheckBox>(cl, "chb_flgceksadecesaticiyaverilsin", QStringLiteral("Çek Sadece Satıcıya Verilsin"), cek);
    adliEkle<QCheckBox>(cl, "chb_flgsenetsadecemusteridenalinsin", QStringLiteral("Senet Sadece Müşteriden Alınsın"), cek);
    adliEkle<QCheckBox>(cl, "chb_flgsenetsadecesaticiyaverilsin", QStringLiteral("Senet Sadece Satıcıya Verilsin"), cek);
    gl->addWidget(cek);
    auto* grp = new QGroupBox(QStringLiteral("GENEL"), genel);
    auto* grl = new QVBoxLayout(grp);
    // Object name and caption of the boxes. The order here is display order only; loading and
    // saving follow the positions in the key table. For example chb_EskiTarih stands first here,
    // but its key ESKITARIHEKAYIT is loaded 17th and saved 8th.
    const std::pair<const char*, const char*> bayraklar[] = {
        {"chb_EskiTarih", "Eski Tarihe Kayıt"},
        {"chb_flgftrsadecemusteriyeverilsin", "Fatura Sadece Müşteriye Verilsin"},
        {"chb_flgftrsadecesaticidanalinsin", "Fatura Sadece Satıcıdan Alınsın"},
        {"chb_faturatarih", "Faturada Sistem Tarihi Baz Alinsin"},
        {"chb_AsortiBarkod", "Asorti Barkod"},
        {"chb_ModelResim", "Model Resim Takibi"},
        {"chb_YariMamul", "Yarı Mamul Takibi"},
        {"chb_SiraliModelKod", "Sıralı ModelKod"},
        {"chb_DepoMevcut", "Satışta Depo Mevcutları Gelsin"},
        {"chb_SatisBirimFiyat", "Satışta Birim Fiyat Zorunlu Olsun"},
        {"chb_EskiYeniBakiye", "Satış Föyde Eski-Yeni Bakiye Görünsün"},
        {"chb_OnMhsEtkilemesin", "Ön Muhasebe Hesabını Etkilemesin Sürekli Gelsin"},
        {"chb_NakilOnay", "Nakil İşlemleri Onay İle Aktarılsın"},
        {"chb_SatisListeFiyat", "Satışta Liste Fiyat Değiştirilemesin"},
        {"chbCariEkstreDevir", "Cari Ekstrelerde Devir Bakiye Seçili Gelsin"},
        {"chbFisCariHesap", "Serbest Fişte Cariler Hesap İle İlişkilensin"},
        {"chbSatisSeri", "Satışta Seri Sürekli Gelsin"},
        {"ChbFinansDrm", "Drm Sürekli Sorulsun"},
        {"chbMtSec", "Mt Seçimi Zorunlu Olsun"},
        {"chbModelAsorti", "Model Kart Asorti Zorunlu Olsun"},
    };
    // The captions contain Turkish letters outside Latin-1, so they are converted from UTF-8.
    for (const auto& [name, text] : bayraklar)
        adliEkle<QCheckBox>(grl, name, QString::fromUtf8(text), grp);
    gl->addWidget(grp);
    pg->addTab(genel, QStringLiteral("GENEL"));

    // HESAP YÖN. and KDV
    auto* hesap = new QWidget(pg);
    hesap->setObjectName(QStringLiteral("TabHesapYon"));
    // The grid gets a plain pointer; the table stays owned by this screen's unique_ptr.
    dbg = yonlendirmeIzgarasi(hesap, QStringLiteral("dbg"), mtRooter.get());
    (new QVBoxLayout(hesap))->addWidget(dbg);
    pg->addTab(hesap, QStringLiteral("HESAP YÖN."));
    auto* kdv = new QWidget(pg);
    kdv->setObjectName(QStringLiteral("TabKdv"));
    dbgKdv = yonlendirmeIzgarasi(kdv, QStringLiteral("dbgKdv"), mtKdvRooter.get());
    (new QVBoxLayout(kdv))->addWidget(dbgKdv);
    pg->addTab(kdv, QStringLiteral("KDV"));

    // KUR SEÇ.
    auto* kur = new QWidget(pg);
    kur->setObjectName(QStringLiteral("TabKurSec"));
    auto* kl = new QVBoxLayout(kur);
    // The order of the choices is part of the logic: BtnYazdirClick() treats index 3, "Sabit Kur",
    // as the one that needs defined fixed rates. Inserting a choice before it would move that
    // check to the wrong item.
    rg_FinansKurTipi = new TercihRadyo(QStringLiteral("rg_FinansKurTipi"), QStringLiteral("Finans Kuru Nasıl Hesaplansın?"),
                                       {QStringLiteral("İşlem Kuru"), QStringLiteral("Hareket Tarihindeki Kur"),
                                        QStringLiteral("Bugünkü Kur"), QStringLiteral("Sabit Kur")},
                                       kur);
    kl->addWidget(rg_FinansKurTipi);
    BtnSabitKurTanimla = new QPushButton(QStringLiteral("SABİT KUR TANIMLA"), kur);
    BtnSabitKurTanimla->setObjectName(QStringLiteral("BtnSabitKurTanimla"));
    kl->addWidget(BtnSabitKurTanimla);
    kl->addStretch(1);
    pg->addTab(kur, QStringLiteral("KUR SEÇ."));

    // VARSAYILANLAR
    auto* vars = new QWidget(pg);
    vars->setObjectName(QStringLiteral("TabVarsayilanlar"));
    auto* vl = new QFormLayout(vars);
    vl->addRow(QStringLiteral("Varsayılan Satış Kdv Oranı"), kutuMetin(vars, "Ed_VarsayilanSatisKdvOran"));
    vl->addRow(QStringLiteral("Varsayılan Alış Kdv Oranı"), kutuMetin(vars, "Ed_VarsayilanAlisKdvOran"));
    QStringList tevkifat;
    // Gives the ten texts "1/10" to "10/10". The key has the form B::ListeMetni, so the spelling
    // of an item matters, not just its place.
    for (int i = 1; i <= 10; ++i)
        tevkifat << QStringLiteral("%1/10").arg(i);
    vl->addRow(QStringLiteral("Tevkifat Oranı"), liste(vars, QStringLiteral("cbbTevkifatOran"), tevkifat));
    vl->addRow(QStringLiteral("Kritik Stok Uyarı Yüzdesi"), kutuMetin(vars, "EdVarsayilanUyariYuzdesi"));
    vl->addRow(QStringLiteral("Kritik Stok Yüzdesi"), kutuMetin(vars, "EdVarsayilanKritikYuzde"));
    auto* kurSatir = new QHBoxLayout;
    cbKurSirket = liste(vars, QStringLiteral("cbKurSirket"), {QStringLiteral("TCMB"), QStringLiteral("FOREX")});
    kurSatir->addWidget(cbKurSirket);
    kurSatir->addWidget(liste(vars, QStringLiteral("cbKurSaat"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                                  QStringLiteral("8")}));
    EdtKurYolu = kutuMetin(vars, "EdtKurYolu");
    kurSatir->addWidget(EdtKurYolu, 1);
    vl->addRow(QStringLiteral("Tcmb Kur Yolu"), kurSatir);
    vl->addRow(QStringLiteral("E Fatura Görüntüleme Yolu"), kutuMetin(vars, "EdtEfaturaGoruntuleme"));
    auto* kare = new QHBoxLayout;
    kare->addWidget(kutuMetin(vars, "EdtKareKodDeger"), 1);
    kare->addWidget(liste(vars, QStringLiteral("cbKareKodSecenek"), {QStringLiteral("Model"), QStringLiteral("Stok")}));
    vl->addRow(QStringLiteral("Kare Kod"), kare);
    pg->addTab(vars, QStringLiteral("VARSAYILANLAR"));

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnSabitKurTanimla, &QPushButton::clicked, this, [this] { BtnSabitKurTanimlaClick(); });
    // QComboBox::activated fires when the user picks an item, not when code sets the index.
    // Filling the list in Yukle() therefore does not replace the stored KURYOLU with a default
    // path. It also fires when the same item is picked again, which puts the default path back
    // over a hand-edited one.
    connectGuarded(cbKurSirket, &QComboBox::activated, this, [this] { cbKurSirketPropertiesCloseUp(); });
}

// Defined here, where MemTable.h is included, because destroying the unique_ptr members needs the
// complete type.
TFSistemTercihleri::~TFSistemTercihleri() = default;

bool TFSistemTercihleri::Yukle()
{
    TercihService s(*Dm);
    s.yonlendirmeOku(QStringLiteral("om_pr_rooter"), *mtRooter);
    s.yonlendirmeOku(QStringLiteral("om_pr_kdvrooter"), *mtKdvRooter);
    const QHash<QString, QString> degerler = s.anahtarlar(QStringLiteral("sispar2"));
    const auto sira = yuklemeSirasi(SistemTercihleriService::anahtarTablosu());
    // The whole table is checked before the first control is written, so a missing key leaves the
    // controls as they were, although the routing tables have already been read. Only the first
    // missing key in loading order is reported. A key that is present with an empty value passes.
    // The comparison is exact, so FinansKurTipi must be found in that mixed case.
    for (const TercihAnahtari* a : sira)
        if (!degerler.contains(QString::fromLatin1(a->anahtar))) {
            Dialogs::showMessage(SistemTercihleriService::eksikAnahtarMesaji(QString::fromLatin1(a->anahtar)));
            return false;
        }
    const TercihKontrolleri k(this);
    for (const TercihAnahtari* a : sira)
        k.yaz(*a, degerler.value(QString::fromLatin1(a->anahtar)));
    return true;
}

void TFSistemTercihleri::BtnYazdirClick()
{
    Dm->ReConn_to_DB();
    // Index 3 is "Sabit Kur". Saving that choice without any fixed rate defined is refused here,
    // before a control is read or anything is written.
    if (rg_FinansKurTipi->itemIndex() == 3 && !sabitKurTanimli(*Dm)) {
        Dialogs::showMessage(sabitKurYokMesaji());
        return;
    }
    const TercihKontrolleri k(this);
    // Set as the last step inside guarded(), so an exception from reading a control or from
    // kaydet() leaves it false. The method then returns with the screen still open and the session
    // values untouched.
    bool kaydedildi = false;
    QList<QPair<const TercihAnahtari*, QString>> degerler;
    guarded(
        [&] {
            // Everything is read before kaydet() is called, so a control that cannot be read stops
            // the save before its transaction starts. The list is built in saving order because
            // kaydet() writes it in the order given.
            for (const TercihAnahtari* a : kayitSirasi(SistemTercihleriService::anahtarTablosu()))
                degerler.append({a, k.oku(*a)});
            SistemTercihleriService(*Dm).kaydet(degerler, *mtRooter, *mtKdvRooter);
            kaydedildi = true;
        },
        QStringLiteral("Kayıt Tamamlanamadı!"));
    if (!kaydedildi)
        return;
    // the running program takes the saved values only once they are stored
    for (const auto& [a, deger] : degerler)
        k.oturumaYaz(*Dm, *a, deger);
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    accept();
}

void TFSistemTercihleri::BtnSabitKurTanimlaClick()
{
    sabitKurTanimla(this);
}

// Proposes the rate path for the picked source: the configured host followed by a fixed path, so
// FOREX with host H gives H/xml/rates.xml. With no supplier host configured, FOREX leaves the
// present text alone. Only the edit box changes here; the path is stored under KURYOLU with the
// next save.
void TFSistemTercihleri::cbKurSirketPropertiesCloseUp()
{
    const InstallSettings& s = InstallSettings::instance();
    if (cbKurSirket->currentText() == QLatin1String("TCMB"))
        EdtKurYolu->setText(s.centralBankRateHost() + QStringLiteral("/kurlar/"));
    else if (cbKurSirket->currentText() == QLatin1String("FOREX") && !s.supplierRateHost().isEmpty())
        EdtKurYolu->setText(s.supplierRateHost() + QStringLiteral("/xml/rates.xml"));
}

} // namespace talvo
