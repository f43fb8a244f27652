/*
 * Builds the stock preferences screen, loads and saves its keys and account routing, and keeps the
 * six negative-stock warning lists consistent while the user edits them. As on the system screen,
 * a key table pairs keys with control names, and the values travel from database to controls, back
 * through the service and then into the session. Some keys may be missing here: Yukle() remembers
 * them in m_eksik and BtnYazdirClick() leaves them out. A change in a warning list goes through
 * uyariDegisti(), which applies the rules to all six lists. The flags AutoEdit and m_kuralda keep
 * it quiet while code, not the user, is setting the lists.
 */
#include "administration/SistemTercihleriStok.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Shared by three lists: sales orders, purchase orders and the production consumption check. A
// change to the texts or their order affects them all.
const QStringList kSiparis{QStringLiteral("YOK"), QStringLiteral("VAR, ZORUNLU DEĞİL"), QStringLiteral("VAR, ZORUNLU")};
// The index is the level given to uyariKurallari(), from 0 (no warning) through 1 (warn but allow)
// to 2 (refuse), so the order must not change.
const QStringList kDuzeyler{QStringLiteral("UYARMASIN"), QStringLiteral("UYARSIN AMA İZİN VERSİN"),
                            QStringLiteral("İZİN VERMESİN")};

} // namespace

TFSistemTercihleriStok::TFSistemTercihleriStok(QWidget* parent)
    : TFTercihEkrani(parent, QStringLiteral("SistemTercihlerStok")), mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FSistemTercihleriStok"));
    setWindowTitle(QStringLiteral("Sistem Tercihleri(Stok)"));
    Tag = 202400;
    TercihService::yonlendirmeAlanlari(*mt);

    // GENEL
    auto* genel = new QWidget(pg);
    genel->setObjectName(QStringLiteral("TabGenel"));
    auto* gl = new QFormLayout(genel);
    auto* vade = new QHBoxLayout;
    cb_DefaultSatisUsulu = liste(genel, QStringLiteral("cb_DefaultSatisUsulu"),
                                 {QStringLiteral("GÜN USÜLÜ (ZORUNLU)"), QStringLiteral("GÜN USÜLÜ (SERBEST)"),
                                  QStringLiteral("AY HARİÇ USÜLÜ (ZORUNLU)"), QStringLiteral("AY HARİÇ USÜLÜ (SERBEST)")});
    // The "0" stands until Yukle() writes a stored value.
    ed_DefaultSatisVadesi = new QLineEdit(QStringLiteral("0"), genel);
    ed_DefaultSatisVadesi->setObjectName(QStringLiteral("ed_DefaultSatisVadesi"));
    vade->addWidget(cb_DefaultSatisUsulu, 1);
    vade->addWidget(ed_DefaultSatisVadesi);
    gl->addRow(QStringLiteral("Varsayılan Satış Vadesi"), vade);
    auto* bf = new QCheckBox(QStringLiteral("Fatura BirimFiyat Sabitle"), genel);
    bf->setObjectName(QStringLiteral("chb_SSSFaturaBFSabitle"));
    gl->addRow(bf);
    gl->addRow(QStringLiteral("Satış Siparişi Uygulaması"), liste(genel, QStringLiteral("cb_FLGSATISSIPARIS"), kSiparis));
    gl->addRow(QStringLiteral("Satın Alma Siparişi Uygulaması"),
               liste(genel, QStringLiteral("cb_FLGALISSIPARIS"), kSiparis));
    gl->addRow(QStringLiteral("ModelKodundan StokKodu Türetme Şekli"),
               liste(genel, QStringLiteral("cb_SKMKKodStil"), {QStringLiteral("NUMARA"), QStringLiteral("GOMULUNITELIK")}));
    auto* entegre = new QLineEdit(QStringLiteral("0"), genel);
    entegre->setObjectName(QStringLiteral("ed_EntegreGunSayisi"));
    gl->addRow(QStringLiteral("Entegre Tarihinde Değişiklik Yapabilme Gün Sayısı"), entegre);
    auto* yonetim = new QGroupBox(QStringLiteral("YÖNETİM"), genel);
    auto* yl = new QFormLayout(yonetim);
    yl->addRow(QStringLiteral("Özel İcmal Ekranındaki Stok Maliyetleri Nereden Hesaplansın"),
               liste(yonetim, QStringLiteral("cb_FLGOZELICMAL"),
                     {QStringLiteral("Satın Almdan"), QStringLiteral("Ön Maliyetinden"),
                      QStringLiteral("Gerçekleşen Üretim Maliyetinden")}));
    gl->addRow(yonetim);
    BtnBarkodSecenekleri = new QPushButton(QStringLiteral("BARKOD SEÇENEKLERİ"), genel);
    BtnBarkodSecenekleri->setObjectName(QStringLiteral("BtnBarkodSecenekleri"));
    gl->addRow(BtnBarkodSecenekleri);
    gl->addRow(QStringLiteral("Üretim de Sarf Malzemesi Kontrolü"), liste(genel, QStringLiteral("cb_flguretimsarf"), kSiparis));
    pg->addTab(genel, QStringLiteral("GENEL"));

    // HESAP YÖN.
    auto* hesap = new QWidget(pg);
    hesap->setObjectName(QStringLiteral("TabHesapYonlendirmeleri"));
    dbg = yonlendirmeIzgarasi(hesap, QStringLiteral("dbg"), mt.get());
    (new QVBoxLayout(hesap))->addWidget(dbg);
    pg->addTab(hesap, QStringLiteral("HESAP YÖN."));

    // EKSİ STOK UYARILARI
    auto* eksi = new QWidget(pg);
    eksi->setObjectName(QStringLiteral("TabEksiStok"));
    auto* el = new QGridLayout(eksi);
    el->addWidget(new QLabel(QStringLiteral("GENEL"), eksi), 0, 1);
    el->addWidget(new QLabel(QStringLiteral("DEPO"), eksi), 0, 2);
    const char* const satirlar[] = {"STOKKOD", "PARTİNO", "BARKODNO"};
    // Ordered row by row, general before depot. The position here is also cast to UyariListesi
    // below, so this order and that enumeration must agree.
    const char* const adlar[] = {"cb_FLGSTOKEKSIGENEL", "cb_FLGSTOKEKSIDEPO", "cb_FLGPARTIEKSIGENEL",
                                 "cb_FLGPARTIEKSIDEPO", "cb_FLGBARKODEKSIGENEL", "cb_FLGBARKODEKSIDEPO"};
    for (int r = 0; r < 3; ++r) {
        el->addWidget(new QLabel(QString::fromUtf8(satirlar[r]), eksi), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            // Row and column become one index from 0 to 5. For r = 1 and c = 1, i is 3:
            // cb_FLGPARTIEKSIDEPO, placed in grid row 2, column 2, because row 0 and column 0 hold
            // the headings.
            const int i = r * 2 + c;
            uyariListeleri[i] = liste(eksi, QLatin1String(adlar[i]), kDuzeyler);
            el->addWidget(uyariListeleri[i], r + 1, c + 1);
            // Unlike activated, currentIndexChanged also fires when code sets the index, which is
            // why uyariDegisti() checks its two flags first. Connecting after liste() has filled
            // the list keeps the filling from triggering it. The index i is captured by value,
            // since the loop variable is gone when the signal arrives.
            connectGuarded(uyariListeleri[i], &QComboBox::currentIndexChanged, this,
                           [this, i] { uyariDegisti(static_cast<UyariListesi>(i)); });
        }
    }
    cxButton1 = new QPushButton(QStringLiteral("UYARI DEPOLARI"), eksi);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    el->addWidget(cxButton1, 4, 2);
    el->setRowStretch(5, 1);
    pg->addTab(eksi, QStringLiteral("EKSİ STOK UYARILARI"));

    // KUR SEÇ.
    auto* kur = new QWidget(pg);
    kur->setObjectName(QStringLiteral("TabKurSecenekleri"));
    auto* kl = new QVBoxLayout(kur);
    // "Sabit Kur" has index 3 in both radio groups, and BtnYazdirClick() tests for that number.
    // The additional choice of this group therefore comes after it.
    rg_MetaKartKurTipi = new TercihRadyo(QStringLiteral("rg_MetaKartKurTipi"), QStringLiteral("Meta Kartlarında Kur Nasıl Hesaplansın?"),
                                         {QStringLiteral("İşlem Kuru"), QStringLiteral("Oluşturulma Tarihindeki Kur"),
                                          QStringLiteral("Bugünkü Kur"), QStringLiteral("Sabit Kur"),
                                          QStringLiteral("Hareket Tarihindeki Kur")},
                                         kur);
    rg_MetaHareketRaporKurTipi = new TercihRadyo(
        QStringLiteral("rg_MetaHareketRaporKurTipi"), QStringLiteral("Meta Hareket Raporlarında Kur Nasıl Hesaplansın? "),
        {QStringLiteral("İşlem Kuru"), QStringLiteral("Oluşturulma Tarihindeki Kuru"), QStringLiteral("Bugünkü Kur"),
         QStringLiteral("Sabit Kur")},
        kur);
    kl->addWidget(rg_MetaKartKurTipi);
    kl->addWidget(rg_MetaHareketRaporKurTipi);
    BtnSabitKur = new QPushButton(QStringLiteral("SABİT KUR TANIMLA"), kur);
    BtnSabitKur->setObjectName(QStringLiteral("BtnSabitKur"));
    kl->addWidget(BtnSabitKur);
    kl->addStretch(1);
    pg->addTab(kur, QStringLiteral("KUR SEÇ."));

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnSabitKur, &QPushButton::clicked, this, [this] { BtnSabitKurClick(); });
    connectGuarded(BtnBarkodSecenekleri, &QPushButton::clicked, this, [this] { BtnBarkodSecenekleriClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
}

TFSistemTercihleriStok::~TFSistemTercihleriStok() = default;

bool TFSistemTercihleriStok::Yukle()
{
    TercihService s(*Dm);
    s.yonlendirmeOku(QStringLiteral("sss_pr_rooter"), *mt);
    const QHash<QString, QString> degerler = s.anahtarlar(QStringLiteral("sss_pr_tercihler"));
    // Marks the loading phase, so that writing a warning list does not run the rules on levels
    // that are only partly loaded. The old value returns on every way out, including the early
    // return and an exception.
    const QScopedValueRollback<bool> yukleniyor(AutoEdit, true);
    // Forgets the keys missing in an earlier load; otherwise a key that exists by now would still
    // be skipped when saving.
    m_eksik.clear();
    const TercihKontrolleri k(this);
    for (const TercihAnahtari* a : yuklemeSirasi(SistemTercihleriStokService::anahtarTablosu())) {
        const QString anahtar = QString::fromLatin1(a->anahtar);
        const auto it = degerler.constFind(anahtar);
        // Presence is checked key by key during the filling, so a refusal can come after earlier
        // controls have been written. For a key the screen can do without, the user gets the
        // message, the control keeps the state it had, and the key goes into m_eksik so that this
        // state is not saved as if it were a stored value.
        if (it == degerler.constEnd()) {
            Dialogs::showMessage(SistemTercihleriStokService::eksikAnahtarMesaji(anahtar));
            if (SistemTercihleriStokService::eksikseAcilmaz(anahtar))
                return false;
            m_eksik.insert(anahtar);
            continue;
        }
        k.yaz(*a, it.value());
    }
    return true;
}

void TFSistemTercihleriStok::uyariDegisti(UyariListesi l)
{
    // Ignores signals caused by Yukle() or by the setCurrentIndex() calls below; without this the
    // method would call itself again for each list it corrects.
    if (AutoEdit || m_kuralda)
        return;
    // The rules need the complete picture: all six levels as they stand after the change, plus
    // which list was changed. The result is a full set of levels.
    UyariDuzeyleri d{};
    for (int i = 0; i < 6; ++i)
        d[i] = uyariListeleri[i]->currentIndex();
    const UyariKuralSonucu s = uyariKurallari(d, l);
    {
        // The inner block limits the flag to the corrections. setCurrentIndex() emits its signal
        // before it returns, so the flag is still set when the nested call arrives, and it is
        // restored before the messages are shown.
        const QScopedValueRollback<bool> kuralda(m_kuralda, true);
        for (int i = 0; i < 6; ++i)
            uyariListeleri[i]->setCurrentIndex(s.duzey[i]);
    }
    for (const QString& m : s.mesajlar)
        Dialogs::showMessage(m);
}

void TFSistemTercihleriStok::BtnYazdirClick()
{
    Dm->ReConn_to_DB();
    // One group on "Sabit Kur" is enough to require defined fixed rates. The test comes before
    // anything is read or stored.
    if ((rg_MetaKartKurTipi->itemIndex() == 3 || rg_MetaHareketRaporKurTipi->itemIndex() == 3) &&
        !sabitKurTanimli(*Dm)) {
        Dialogs::showMessage(sabitKurYokMesaji());
        return;
    }
    const TercihKontrolleri k(this);
    QList<QPair<const TercihAnahtari*, QString>> degerler;
    bool kaydedildi = false;
    guarded(
        [&] {
            // Keys recorded as missing by Yukle() are left out, so they are neither written nor
            // copied into the session further down.
            for (const TercihAnahtari* a : kayitSirasi(SistemTercihleriStokService::anahtarTablosu()))
                if (!m_eksik.contains(QString::fromLatin1(a->anahtar)))
                    degerler.append({a, k.oku(*a)});
            // The check of the values is passed along as a callback, so kaydet() decides when it
            // runs. It sees the finished list, and an exception from dogrula() that comes back out
            // of kaydet() leaves kaydedildi false.
            SistemTercihleriStokService(*Dm).kaydet(*mt, degerler, [&] {
                for (const auto& [a, deger] : degerler)
                    k.dogrula(*a, deger);
            });
            kaydedildi = true;
        },
        QStringLiteral("İşlem başarısız."));
    if (!kaydedildi)
        return;
    // Reached only after a completed save, so a failed one does not leave the running program with
    // values the database lacks.
    for (const auto& [a, deger] : degerler)
        k.oturumaYaz(*Dm, *a, deger);
    accept();
}

void TFSistemTercihleriStok::BtnSabitKurClick()
{
    sabitKurTanimla(this);
}

void TFSistemTercihleriStok::BtnBarkodSecenekleriClick()
{
    // The screen is requested by its name as text, so the compiler will not notice if that name
    // changes elsewhere.
    Screens::showModal(QStringLiteral("TFBarkodAyarlari"), this, QStringLiteral("Barkod Seçenekleri"));
}

void TFSistemTercihleriStok::cxButton1Click()
{
    Screens::showModal(QStringLiteral("TFEksiStokUyariDepolari"), this, QStringLiteral("Uyarı Depoları"));
}

} // namespace talvo
