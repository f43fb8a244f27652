/*
 * Puts the end-of-day filter screen together and turns its controls into a GunSonuFiltre. A print
 * runs topla, which checks the dates, completes the rates and has GunSonuService fill mt and
 * sonuc; raporuHazirla then writes the totals into the template, and onizlemedenSonra mails the
 * result. The flag m_hazir links these steps: topla clears it, raporuHazirla sets it as its last
 * act, and the mail depends on it. The store pick writes into the same controls by object name,
 * and the "Özet" button hands their texts to the summary dialog after a check of rights. The
 * built-in template at the end relies on object and field names used elsewhere in the code.
 */
#include "reports/GunSonuSatis.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/report/Report.h"
#include "reports/GunSonuOzet.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/RaporMaili.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

// One text serves as the base class's section name and as the ini section for the stored stores,
// so changing it leaves the saved picks behind under the old section.
const QString kBolum = QStringLiteral("Gun Sonu");

template <class T>
T* bul(QWidget* ekran, const char* ad)
{
    // The search goes by object name and type together and gives null when either differs. Callers
    // test the result, which lets the store pick run on a screen that has only some of the
    // controls.
    return ekran->findChild<T*>(QLatin1String(ad));
}

// A masked date edit left untouched holds no digit.
bool tarihVar(const QString& metin)
{
    // Testing for an empty text would not do here, because a mask can leave its separators behind:
    // "  .  .    " is not empty but holds no date. One digit is enough to count as entered;
    // whether the date is valid is decided later.
    for (QChar c : metin)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

// ---- the store pick ------------------------------------------------------------------------

void TextDoldur(QWidget* ekran, const QString& pMagazaKod, const char* tarihKutusu)
{
    // The card is read first, but the date box and both dates are set whether or not a card was
    // found. A store without a card therefore still gives a one-day period, today to today, and
    // leaves the code filters as they were.
    const std::optional<QHash<QString, QString>> kart = GunSonuService(*Dm).magazaKarti(pMagazaKod);
    if (auto* c = bul<QCheckBox>(ekran, tarihKutusu))
        c->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    for (const char* ad : {"EdtTarih1", "EdtTarih2"})
        if (auto* e = bul<QLineEdit>(ekran, ad))
            e->setText(bugun);
    if (!kart)
        return;
    // Each row ties a key of the hash from magazaKarti to a check box and an edit. The names must
    // match the object names letter for letter, including the capital in "ChDepoKod" next to the
    // small one in "chKasa"; a name that isn't found is skipped without a message.
    static const struct {
        const char* kolon;
        const char* kutu;
        const char* alan;
    } kCiftler[] = {{"DepoKod", "ChDepoKod", "EdtDepoKodu"},
                    {"Kasa", "chKasa", "EdtKasaNo"},
                    {"Banka", "chBanka", "EdtBankaNo"},
                    {"KrediKarti", "chKrediKarti", "EdtKkPortfoyNo"},
                    {"Cek", "chCek", "EdtCekPortfoy"}};
    for (const auto& c : kCiftler) {
        const QString deger = kart->value(QLatin1String(c.kolon));
        // An empty card value leaves both the tick and the text alone instead of clearing them.
        // With several stores ticked the values therefore pile up: if the first store has cash box
        // K1 and bank B1, and the second has only K2, the filters end with K2 and B1.
        if (deger.isEmpty())
            continue;
        if (auto* k = bul<QCheckBox>(ekran, c.kutu))
            k->setChecked(true);
        if (auto* e = bul<QLineEdit>(ekran, c.alan))
            e->setText(deger);
    }
}

void magazaSecildi(QWidget* ekran, const char* tarihKutusu)
{
    // Ticked stores are applied in list order, so for each filter the last ticked store with a
    // value wins. Unticking a store does not take its values out again, and with nothing ticked
    // the filters stay untouched.
    auto* c = bul<CheckCombo>(ekran, "chbMagazaKod");
    if (!c)
        return;
    for (int i = 0; i < c->entryCount(); ++i)
        if (c->isChecked(c->entryCode(i)))
            TextDoldur(ekran, c->entryCode(i), tarihKutusu);
}

// ---- the screen ----------------------------------------------------------------------------

TFGunSonuSatis::TFGunSonuSatis(QWidget* parent) : TFFinansRaporDialog(kBolum, parent)
{
    setObjectName(QStringLiteral("FGunSonuSatis"));
    setWindowTitle(QStringLiteral("Gün Sonu"));
    Tag = 230270;
    // The rates are copied once, when the screen is made. One that is 0 is asked for in topla and
    // written back into these members, so a rate entered for the first print also serves the next
    // one.
    KurUSD = Dm->KurSatisUsd;
    KurEUR = Dm->KurSatisEur;
    KurGBP = Dm->KurSatisGbp;
    // The columns are created here already; the call to alanlar inside GunSonuService::topla then
    // finds fields present and returns at once.
    GunSonuService::alanlar(mt);
    // The ticks of chbMagazaKod are read and written by FormShow and FormClose themselves, as
    // codes, because the list has no entries until the stores have been loaded.
    hafiza().haric << QStringLiteral("chbMagazaKod") << QStringLiteral("cbMail");
    FiltreAlanlari& a = alanlar();

    aralikSatiri(chtarih, "chtarih", QStringLiteral("Tarih"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2", true);

    // Builds one filter row: check box, edit and picker button, with the button's name made from
    // the edit's, such as "EdtKasaNoButton". The pointers come in by reference so that the members
    // themselves are set. With yazilir false the edit is read-only, and its text can come only
    // from the picker, the store pick or other code; only the depot code can be typed.
    const auto kodSatiri = [&](QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& e, const char* ad,
                               GunSonuSecim s, bool yazilir) {
        kutu = a.kutu(kutuAdi, baslik);
        e = a.metin(ad);
        e->setReadOnly(!yazilir);
        filtreKutusu(kutu, {e});
        // The connected lambda lives on after kodSatiri has returned, so it captures this pointer
        // by value.
        QLineEdit* alan = e;
        connectGuarded(aramaDugmesi(e, (QByteArray(ad) + "Button").constData()), &QAction::triggered, this,
                       [this, s, alan] { picker(s, alan); });
    };
    kodSatiri(ChDepoKod, "ChDepoKod", QStringLiteral("DepoKod"), EdtDepoKodu, "EdtDepoKodu", GunSonuSecim::Depo, true);
    kodSatiri(chKasa, "chKasa", QStringLiteral("Kasa"), EdtKasaNo, "EdtKasaNo", GunSonuSecim::Kasa, false);
    kodSatiri(chBanka, "chBanka", QStringLiteral("Banka"), EdtBankaNo, "EdtBankaNo", GunSonuSecim::Banka, false);
    kodSatiri(chKrediKarti, "chKrediKarti", QStringLiteral("KrediKartı"), EdtKkPortfoyNo, "EdtKkPortfoyNo",
              GunSonuSecim::KrediKarti, false);
    kodSatiri(chCek, "chCek", QStringLiteral("Çek"), EdtCekPortfoy, "EdtCekPortfoy", GunSonuSecim::Cek, false);

    chMagazaKod = a.kutu("chMagazaKod", QStringLiteral("MağazaKod"));
    chbMagazaKod = a.isaretListesi("chbMagazaKod", {});
    chkToplamAdet = a.kutu("chkToplamAdet", QStringLiteral("Satılan Toplam Adet"));
    QFont kalin = chkToplamAdet->font();
    kalin.setBold(true);
    chkToplamAdet->setFont(kalin);
    filtreKutusu(chMagazaKod, {chbMagazaKod});
    a.satir(chkToplamAdet, {});
    chbMail = a.kutu("chbMail", QStringLiteral("Mail Göndermek İstiyorum"));
    cbMail = a.liste("cbMail", {QStringLiteral("Pdf"), QStringLiteral("Excel")});
    filtreKutusu(chbMail, {cbMail});
    // rowCount() is the index just past the last row, so the spare height goes to an empty row
    // below the filters and the rows above stay together. The call has to come after the last row
    // has been added.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
    // The filters are filled when the list closes, not at each tick, so the store cards are read
    // once per pick.
    connectGuarded(chbMagazaKod, &CheckCombo::closedUp, this, [this] { magazaSecildi(this); });

    BtnOzet = new QPushButton(QStringLiteral("Özet"), cxGroupBox3);
    BtnOzet->setObjectName(QStringLiteral("BtnOzet"));
    BtnOzet->setFont(kalin);
    if (auto* l = cxGroupBox3->layout())
        l->addWidget(BtnOzet);
    connectGuarded(BtnOzet, &QPushButton::clicked, this, [this] { BtnOzetClick(); });
}

TFGunSonuSatis::~TFGunSonuSatis()
{
    Screens::releaseInstance(QStringLiteral("TFGunSonuSatis"), this);
}

void TFGunSonuSatis::picker(GunSonuSecim s, QLineEdit* e)
{
    // Query and key column are both taken from the service for the same kind, which keeps the
    // column present in the query. The last text holds one number per selected column: the depot
    // query returns only the code, the others a code and a title.
    cokluSecim(e, GunSonuService(*Dm).secimSorgusu(s), GunSonuService::secimKolonu(s),
               s == GunSonuSecim::Depo ? QStringLiteral("100") : QStringLiteral("100,200"));
}

void TFGunSonuSatis::magazalariDoldur()
{
    // Clearing first keeps the stores from being listed twice when the screen is shown again. It
    // also drops the ticks, which is why FormShow restores them after this call.
    chbMagazaKod->clearEntries();
    for (const auto& [kod, unvan] : GunSonuService(*Dm).magazalar())
        chbMagazaKod->addEntry(kod, unvan);
}

void TFGunSonuSatis::FormShow()
{
    // The stores must be loaded before any code can be ticked.
    magazalariDoldur();
    ayarlariOku();
    // stored as codes: a store no longer the user's ticks nothing
    const QString kayitli = IniFile(raporIniPath()).readString(kBolum, QStringLiteral("chbMagazaKod"));
    // FormClose writes a comma before each code, so the stored text looks like ",A,B";
    // SkipEmptyParts drops the empty piece in front. Only codes found among the loaded entries are
    // ticked.
    for (const QString& kod : kayitli.split(u',', Qt::SkipEmptyParts))
        for (int i = 0; i < chbMagazaKod->entryCount(); ++i)
            if (chbMagazaKod->entryCode(i) == kod)
                chbMagazaKod->setChecked(kod, true);
    TFFinansRaporDialog::FormShow();
}

void TFGunSonuSatis::FormClose()
{
    QString kodlar;
    for (const QString& k : chbMagazaKod->checkedCodes())
        kodlar += u',' + k;
    guarded([&] { IniFile(raporIniPath()).writeString(kBolum, QStringLiteral("chbMagazaKod"), kodlar); });
    TFFinansRaporDialog::FormClose();
}

GunSonuFiltre TFGunSonuSatis::filtre() const
{
    // girilenMetin puts the text into the filter and returns whether that filter applies. The
    // store list stays empty when chMagazaKod is not ticked, and also when it is ticked with no
    // store chosen; the service reads both as no store condition.
    GunSonuFiltre f;
    f.tarihli = chtarih->isChecked();
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    f.depoVar = girilenMetin(ChDepoKod, EdtDepoKodu, f.depo);
    f.kasaVar = girilenMetin(chKasa, EdtKasaNo, f.kasa);
    f.bankaVar = girilenMetin(chBanka, EdtBankaNo, f.banka);
    f.kkVar = girilenMetin(chKrediKarti, EdtKkPortfoyNo, f.kk);
    f.cekVar = girilenMetin(chCek, EdtCekPortfoy, f.cek);
    if (chMagazaKod->isChecked())
        f.magazalar = chbMagazaKod->checkedCodes();
    f.toplamAdet = chkToplamAdet->isChecked();
    f.kurUSD = KurUSD;
    f.kurEUR = KurEUR;
    f.kurGBP = KurGBP;
    return f;
}

bool TFGunSonuSatis::topla(const std::function<bool(int)>& devam)
{
    // Cleared before anything can fail or be cancelled, so a print that stops on the way never
    // leaves the flag of an earlier print standing, and onizlemedenSonra sends no mail for it.
    m_hazir = false;
    GunSonuFiltre f = filtre();
    // The returned date is not used; the call is there for its check, so that a bad date stops the
    // print before the user is asked for rates.
    girilenTarih(f.tarih1);   // the brought-forward value needs it, ticked or not
    if (f.tarihli)
        girilenTarih(f.tarih2);
    // a rate missing today is asked once per currency, before reading
    for (auto [pb, kur] : {std::pair{"USD", &KurUSD}, {"EUR", &KurEUR}, {"GBP", &KurGBP}})
        if (*kur == 0)
            *kur = bugununKuru(*Dm, QLatin1String(pb));
    // filtre() copied the rates before the loop above could fill them in, so they have to be
    // copied again. Without these lines a rate just entered would still reach the service as 0.
    f.kurUSD = KurUSD;
    f.kurEUR = KurEUR;
    f.kurGBP = KurGBP;
    STFiltre = GunSonuService::filtreSatirlari(f, chbMagazaKod->displayText());
    // The service reports a step and a total, while the caller's callback takes only the step, so
    // the total is dropped here. An empty callback counts as "go on".
    return GunSonuService(*Dm).topla(f, mt, sonuc, kurEksigi, [&devam](int n, int) { return !devam || devam(n); });
}

void TFGunSonuSatis::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    // All object names are collected and checked before the first text is set, so a template that
    // lacks one stops with that name in the message instead of printing a report with a figure
    // left out. That makes 9 names, or 34 with the sales summary: one count and six amounts in
    // four currencies.
    QStringList adlar{QStringLiteral("FiltreMemo")};
    for (const QString& pb : kDortParaBirimi)
        adlar << QStringLiteral("ppDevir") + pb << QStringLiteral("ppKalan") + pb;
    if (sonuc.ozet) {
        adlar << QStringLiteral("MemSatilanAdet");
        for (const char* ad : {"MemBrutSatis", "MemIskontoSatis", "MemIskOran", "MemNetSatis", "MemKdvSatis", "MemTopSatis"})
            for (const QString& pb : kDortParaBirimi)
                adlar << QLatin1String(ad) + pb;
    }
    for (const QString& ad : adlar)
        if (!r.hasObject(ad))
            throw Error(QStringLiteral("Rapor şablonunda %1 nesnesi bulunamadı.").arg(ad));
    r.setText(QStringLiteral("FiltreMemo"), STFiltre.join(u'\n'));
    for (int i = 0; i < 4; ++i) {
        // What remains in the boxes is the brought-forward value plus the signed movements of the
        // period. With 1000 brought forward, 300 taken in and 120 paid out, kasa holds 180 and
        // ppKalan shows 1180.
        r.setText(QStringLiteral("ppDevir") + kDortParaBirimi[i], gunSonuKasaMetni(sonuc.devir[i]));
        r.setText(QStringLiteral("ppKalan") + kDortParaBirimi[i], gunSonuKasaMetni(sonuc.devir[i] + sonuc.kasa[i]));
    }
    if (const std::optional<SatisOzeti>& o = sonuc.ozet) {
        const QString para = QStringLiteral("###,##0.00"), tam = QStringLiteral("###,##0");
        r.setText(QStringLiteral("MemSatilanAdet"), fmt::formatFloat(tam, o->adet));
        for (int i = 0; i < 4; ++i) {
            const QString& pb = kDortParaBirimi[i];
            r.setText(QStringLiteral("MemBrutSatis") + pb, fmt::formatFloat(para, o->brut[i]));
            r.setText(QStringLiteral("MemIskontoSatis") + pb, fmt::formatFloat(para, o->iskonto(i)));
            r.setText(QStringLiteral("MemIskOran") + pb, fmt::formatFloat(tam, o->oran(i)));
            r.setText(QStringLiteral("MemNetSatis") + pb, fmt::formatFloat(para, o->net[i]));
            r.setText(QStringLiteral("MemKdvSatis") + pb, fmt::formatFloat(para, o->kdv(i)));
            r.setText(QStringLiteral("MemTopSatis") + pb, fmt::formatFloat(para, o->top[i]));
        }
    }
    // Must stay the last statement: each throw above then leaves the flag false.
    m_hazir = true;
}

void TFGunSonuSatis::onizlemedenSonra(TFOnizleme& o)
{
    // only a report prepared by this print goes out
    if (!m_hazir || !chbMail->isChecked())
        return;
    RaporMaili m;
    m.ad = QStringLiteral("GunSonu");
    // The index follows the order in which the constructor fills cbMail: 1 is "Excel". Anything
    // else, including no selection at all, gives a pdf.
    m.uzanti = cbMail->currentIndex() == 1 ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    m.tekAdres = true;
    raporMailiGonder(*Dm, m, o.frxReport1);
}

void TFGunSonuSatis::BtnOzetClick()
{
    // The dialog lives on the stack, so modal has to return before this method ends. The edits are
    // passed on whether or not their check boxes are ticked, unlike in filtre().
    TFGunSonuOzet o(this);
    const auto metin = [](const QLineEdit* e) { return e->text().trimmed(); };
    if (tarihVar(EdtTarih1->text()))
        o.tarih1 = EdtTarih1->text();
    if (tarihVar(EdtTarih2->text()))
        o.tarih2 = EdtTarih2->text();
    o.depokod = metin(EdtDepoKodu);
    o.kasa = metin(EdtKasaNo);
    o.banka = metin(EdtBankaNo);
    o.kk = metin(EdtKkPortfoyNo);
    o.cek = metin(EdtCekPortfoy);
    // a passed code outside the user's rights is refused before the summary opens
    const GunSonuService s(*Dm);
    // The returned lists are not used; the calls matter only because a code without rights throws.
    // The first refused code ends the click with its message, and the dialog is never shown.
    try {
        s.yetkiliKodlar(GunSonuSecim::Depo, o.depokod);
        s.yetkiliKodlar(GunSonuSecim::Kasa, o.kasa);
        s.yetkiliKodlar(GunSonuSecim::Banka, o.banka);
        s.yetkiliKodlar(GunSonuSecim::KrediKarti, o.kk);
        s.yetkiliKodlar(GunSonuSecim::Cek, o.cek);
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    TFGunSonuOzet::modal(o);
}

QString TFGunSonuSatis::yerlesikSablon() const
{
    // Name and content go into the XML unescaped, so they must not contain characters such as "<"
    // or "&". Fixed captions pass an empty name; a named text is one that raporuHazirla fills.
    const auto metin = [](const char* ad, double x, double y, double en, const QString& icerik, const char* ek = "") {
        return QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"%3\" width=\"%4\" height=\"4\"%5>%6</text>")
            .arg(QLatin1String(ad))
            .arg(x)
            .arg(y)
            .arg(en)
            .arg(QLatin1String(ek), icerik);
    };
    // "%1" stands twice in the pattern and one arg call fills both, so the object name and the
    // data field cannot drift apart: "Tutar" gives the object dTutar showing
    // [frxDBDataset1.Tutar].
    const auto alan = [](const char* ad, double x, double en, bool sayi) {
        return QStringLiteral("<text name=\"d%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"4\"%4>[frxDBDataset1.%1]</text>")
            .arg(QLatin1String(ad))
            .arg(x)
            .arg(en)
            .arg(sayi ? QStringLiteral(" align=\"right\" format=\"###,##0.00\"") : QString());
    };
    QString basliklar, satir;
    // The widths add up to 190, the A4 width of 210 less two margins of 10. The columns before
    // Tutar take 100 and those before TLTutar 118, the very positions written as fixed numbers in
    // toplam below, so changing a width means moving the totals too.
    const struct {
        const char* baslik;
        const char* alan;
        double en;
        bool sayi;
    } kolonlar[] = {{"TARİH", "Tarih", 16, false},       {"DETUNVAN", "DetKodUnvan", 34, false},
                    {"AÇIKLAMA", "Aciklama", 30, false},  {"HNO", "HareketNo", 12, false},
                    {"PB", "DetNo", 8, false},            {"TUTAR", "Tutar", 18, true},
                    {"TLTUTAR", "TLTutar", 18, true},     {"TAHSİL-TUR", "SatisTahsilTur", 18, false},
                    {"TAHSİL - PB", "SatisTahsilPB", 14, false}, {"TAHSİL - TUTAR", "SatisTahsilTutar", 22, false}};
    double x = 0;
    for (const auto& k : kolonlar) {
        basliklar += QStringLiteral("<text left=\"%1\" top=\"30\" width=\"%2\" height=\"4\" bold=\"true\">%3</text>")
                         .arg(x)
                         .arg(k.en)
                         .arg(QString::fromUtf8(k.baslik));
        satir += alan(k.alan, x, k.en, k.sayi);
        x += k.en;
    }
    // the summary band: collections and payments per kind and currency, the cash boxes, the
    // sales summary block
    QString ozet;
    const char* const turler[] = {"Nakit", "Cek", "Havale", "KK"};
    const char* const turBasliklari[] = {"NAKİT", "ÇEK/SENET", "HAVALE", "KK"};
    // Lays out a grid of four currencies by four kinds. The sums name their fields by joining
    // direction, kind and currency, for example TahsilNakitUSD, and must match what
    // GunSonuService::alanlar creates. A grid is 24 high: the first runs from 2 to 26, the second
    // from 28 to 52, just above the count at 54.
    const auto tablo = [&](const char* yon, const char* baslik, double y) {
        QString s = metin("", 0, y, 60, QString::fromUtf8(baslik), " bold=\"true\"");
        for (int t = 0; t < 4; ++t)
            s += metin("", 20 + t * 25, y + 4, 25, QString::fromUtf8(turBasliklari[t]), " bold=\"true\" align=\"right\"");
        for (int p = 0; p < 4; ++p) {
            s += metin("", 0, y + 8 + p * 4, 20, kDortParaBirimi[p], " bold=\"true\"");
            for (int t = 0; t < 4; ++t)
                s += metin("", 20 + t * 25, y + 8 + p * 4, 25,
                           QStringLiteral("[SUM(frxDBDataset1.%1%2%3)]").arg(QLatin1String(yon), QLatin1String(turler[t]),
                                                                           kDortParaBirimi[p]),
                           " align=\"right\" format=\"###,##0.00\"");
        }
        return s;
    };
    ozet += tablo("Tahsil", "TAHSİLATLAR", 2) + tablo("Odeme", "ÖDEMELER", 28);
    ozet += metin("", 130, 2, 60, QStringLiteral("KASA DEVİR"), " bold=\"true\"");
    ozet += metin("", 130, 28, 60, QStringLiteral("KASA KALAN"), " bold=\"true\"");
    for (int p = 0; p < 4; ++p) {
        // Named variables keep the bytes alive while constData() is in use. The names are the ones
        // raporuHazirla looks up.
        const QByteArray devir = "ppDevir" + kDortParaBirimi[p].toLatin1(), kalan = "ppKalan" + kDortParaBirimi[p].toLatin1();
        ozet += metin("", 130, 8 + p * 4, 20, kDortParaBirimi[p]) + metin(devir.constData(), 150, 8 + p * 4, 40, QString(), " align=\"right\"");
        ozet += metin("", 130, 34 + p * 4, 20, kDortParaBirimi[p]) + metin(kalan.constData(), 150, 34 + p * 4, 40, QString(), " align=\"right\"");
    }
    ozet += metin("", 110, 54, 50, QStringLiteral("Toplam Satılan Adet :"), " bold=\"true\"") +
            metin("MemSatilanAdet", 160, 54, 30, QString(), " align=\"right\"");
    // Five boxes of 38 fill the width of 190. The discount box is the one that is split, 8 for the
    // currency, 20 for the amount and 10 for the rate. The last currency line ends at 80, inside
    // the band height of 84.
    const char* const kutular[] = {"MemBrutSatis", "MemIskontoSatis", "MemNetSatis", "MemKdvSatis", "MemTopSatis"};
    const char* const kutuBasliklari[] = {"BRÜT TUTAR", "İSKONTO TUTAR", "NET TUTAR", "KDV TUTAR", "TOP TUTAR"};
    for (int k = 0; k < 5; ++k) {
        ozet += metin("", k * 38, 60, 38, QString::fromUtf8(kutuBasliklari[k]), " bold=\"true\"");
        for (int p = 0; p < 4; ++p) {
            const QByteArray ad = kutular[k] + kDortParaBirimi[p].toLatin1();
            ozet += metin("", k * 38, 64 + p * 4, 8, kDortParaBirimi[p]) +
                    metin(ad.constData(), k * 38 + 8, 64 + p * 4, k == 1 ? 20 : 30, QString(), " align=\"right\"");
            if (k == 1) {
                const QByteArray oran = "MemIskOran" + kDortParaBirimi[p].toLatin1();
                ozet += metin(oran.constData(), k * 38 + 28, 64 + p * 4, 10, QString(), " align=\"right\"");
            }
        }
    }
    // Only the currency footer adds up Tutar, since its rows share one currency. The account and
    // section footers can span several currencies, where only the TL column gives a meaningful
    // sum.
    const auto toplam = [&](const char* ad, const char* baslik, bool ikisi) {
        QString s = QStringLiteral("<text name=\"%1\" left=\"0\" top=\"0\" width=\"60\" height=\"4\" bold=\"true\">%2</text>")
                        .arg(QLatin1String(ad), QString::fromUtf8(baslik));
        if (ikisi)
            s += QStringLiteral("<text name=\"%1Tutar\" left=\"100\" top=\"0\" width=\"18\" height=\"4\" align=\"right\" bold=\"true\" "
                                "format=\"###,##0.00\">[SUM(frxDBDataset1.Tutar)]</text>")
                     .arg(QLatin1String(ad));
        s += QStringLiteral("<text name=\"%1TL\" left=\"118\" top=\"0\" width=\"18\" height=\"4\" align=\"right\" bold=\"true\" "
                            "format=\"###,##0.00\">[SUM(frxDBDataset1.TLTutar)]</text>")
                 .arg(QLatin1String(ad));
        return s;
    };
    // The three group footers stand in the reverse order of the headers: currency, account,
    // section. The headers break on GrupNo1, GrupNo2 and DetNo, which only works because the main
    // statement sorts by these columns first.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"36\">"
               "<text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" height=\"8\" align=\"center\" bold=\"true\" "
               "size=\"12\">GÜN SONU SATIŞ</text>"
               "<text name=\"Zaman\" left=\"140\" top=\"8\" width=\"50\" height=\"4\" align=\"right\">[Date]</text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"8\" width=\"120\" height=\"4\">[KurEksik]</text>"
               "<text name=\"FiltreMemo\" left=\"30\" top=\"12\" width=\"130\" height=\"16\" align=\"center\"></text>%1</band>"
               "<band type=\"groupHeader\" condition=\"frxDBDataset1.GrupNo1\" height=\"5\">"
               "<text name=\"GrupUnvan1\" left=\"0\" top=\"0\" width=\"190\" height=\"4\" bold=\"true\" color=\"#0000ff\">"
               "[frxDBDataset1.GrupUnvan1]</text></band>"
               "<band type=\"groupHeader\" condition=\"frxDBDataset1.GrupNo2\" height=\"5\">"
               "<text name=\"GrupUnvan2\" left=\"4\" top=\"0\" width=\"186\" height=\"4\" bold=\"true\" color=\"#ff0000\">"
               "[frxDBDataset1.GrupNo2]  [frxDBDataset1.GrupUnvan2]</text></band>"
               "<band type=\"groupHeader\" condition=\"frxDBDataset1.DetNo\" height=\"5\">"
               "<text name=\"DetNoBaslik\" left=\"8\" top=\"0\" width=\"60\" height=\"4\" bold=\"true\">[frxDBDataset1.DetNo]</text>"
               "</band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"groupFooter\" height=\"5\">%3</band>"
               "<band type=\"groupFooter\" height=\"5\">%4</band>"
               "<band type=\"groupFooter\" height=\"5\">%5</band>"
               "<band type=\"reportSummary\" height=\"84\">%6</band></page></report>")
        .arg(basliklar, satir, toplam("PbToplam", "PB TOPLAM : ", true), toplam("HesapToplam", "HESAP TOPLAM :", false),
             toplam("BolumToplam", "BÖLÜM TOPLAM :", false), ozet);
}

} // namespace talvo
