/*
 * Runs both kinds of station movement form, priced and unpriced, from one class whose differences
 * sit in an IstasyonTuru table. The constructor builds header, grid and connections; after that
 * the state in glbDurum decides which handlers act, with entry handlers working in Ekle or
 * Degistir and navigation in Gozat. Loading goes from the service through KayitOku into widgets
 * and mt, and saving goes back through hareket(), which gathers both into one value for the
 * service. AutoEdit marks filling by code, so that the checks and defaults meant for typing stay
 * out of the way.
 */
#include "production/IstasyonHareketForm.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "production/UretimBelgesi.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "shell/FormAraclari.h"
#include "shell/FormKapisi.h"
#include "shell/KodAlanlari.h"
#include "production/UretimEmri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// One list feeds the header combo, the grid's pick list and the default currency. The preference
// is stored as an index into it, so 2 means EUR; reordering the entries would change what saved
// preferences mean.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};

} // namespace

// Built on the first call and alive until the program ends, so a form can go on using it. The
// values are matched by position, the inner braces filling the base part, so a new member needs
// its value at the same place in both tables.
const IstasyonTuru& istasyonTuru()
{
    static const IstasyonTuru t{{"TFrmIstasyon", "ISTASYON", 132300, false, "Fiyatsiz", "Istasyon", nullptr},
                                "ISTASYON", "Önce istasyonu seçiniz", "Önce Cins seçiniz", "Önce Fasoncu seçiniz",
                                false};
    return t;
}

const IstasyonTuru& istasyonFiyatliTuru()
{
    // Static because the table below keeps its address; a local object would leave that pointer
    // dangling after the first call.
    static const uretim::FaturaKapisi kapi{"Istasyon", "FSN", 161800, 162800, "STOK FATURA (ISTASYON)",
                                           "Fatura Istasyon Ekranına Yetkiniz Bulunmamaktadır.",
                                           "Fatura Istasyon Ekranına Yetkiniz Bulunmamaktadır!"};
    static const IstasyonTuru t{{"TFrmIstasyonFiyatli", "ISTASYON FIYATLI", 132500, true, "Fiyatli",
                                 "IstasyonFiyatli", &kapi},
                                "ISTASYON FIYATLI", "İstasyon Seçiniz!", "Cins Seçiniz!", "Fasoncu Seçiniz!", true};
    return t;
}

TFrmIstasyonTaban::TFrmIstasyonTaban(const IstasyonTuru& tur, QWidget* parent)
    : TFUretimHareketFormu(parent), m_tur(tur)
{
    QGridLayout* g = baslikKur(tur.sinif, tur.bolum, tur.baslik, tur.formNo, tur.fatura);
    EdtIstasyon = new QComboBox(cxGroupBox2);
    EdtIstasyon->setObjectName(QStringLiteral("EdtIstasyon"));
    EdtFasoncu = adliEdit(cxGroupBox2, "EdtFasoncu");
    EdtFasoncuUnvan = adliEdit(cxGroupBox2, "EdtFasoncuUnvan", 2);
    EdtFasoncuUnvan->setReadOnly(true);
    EdtCari = adliEdit(cxGroupBox2, "EdtCari");
    EdtCariUnvan = adliEdit(cxGroupBox2, "EdtCariUnvan", 2);
    EdtCariUnvan->setReadOnly(true);
    EdtAciklama = adliEdit(cxGroupBox2, "EdtAciklama");
    chb_ParaBirimi = new QComboBox(cxGroupBox2);
    chb_ParaBirimi->setObjectName(QStringLiteral("chb_ParaBirimi"));
    chb_ParaBirimi->addItems(kParaBirimleri);
    ChbNakil = adliOnay(cxGroupBox2, "ChbNakil", QStringLiteral("Nakil"));
    DTarih = tarihEdit(cxGroupBox2, "DTarih");
    DSaat = saatEdit(cxGroupBox2, "DSaat");
    DPlanlananTarih = tarihEdit(cxGroupBox2, "DPlanlananTarih");
    BtnUrunEkle = adliDugme(cxGroupBox2, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    BtnOnay = adliDugme(cxGroupBox2, "BtnOnay", QStringLiteral("Onay"));
    BtnCari = adliDugme(cxGroupBox2, "BtnCari", QStringLiteral("Cari"));
    BtnFatura = adliDugme(cxGroupBox2, "BtnFatura", QStringLiteral("Fatura"));
    // Created for both kinds and only hidden for the unpriced one, so shared code can use the
    // pointer without a null check.
    BtnFatura->setVisible(tur.fiyatli);
    setTag(BtnOnay, 1);
    setTag(BtnCari, 1);

    ortakAlanlariYerlestir(g, 3, 2);
    basligiYerlestir(g, cxGroupBox2,
                     {{"IstasyonKod", EdtIstasyon, 2, 0},
                      {"PB", chb_ParaBirimi, 0, 3},
                      {nullptr, ChbNakil, 1, 4},
                      {"PlanlananTarih", DPlanlananTarih, 3, 3},
                      {nullptr, BtnUrunEkle, 4, 4},
                      {nullptr, BtnOnay, 5, 4},
                      {nullptr, BtnCari, 5, 5},
                      {nullptr, BtnFatura, 4, 5}});

    struct Alan {
        const char* ad;
        QMetaType::Type tip;
        const char* baslik;   // nullptr: no column
        bool duzenlenir;
    };
    // The names are the keys by which the other methods read and write cells in mt. They are plain
    // strings, so a rename here must be repeated there by hand; the compiler will not notice a
    // miss.
    const Alan alanlar[] = {
        {"SiraNo", QMetaType::Int, "No", false},
        {"PartiNo", QMetaType::QString, "PartiNo", true},
        {"ModelKod", QMetaType::QString, "ModelKod", true},
        {"StokKod", QMetaType::QString, "StokKod", false},
        {"StokUnvan", QMetaType::QString, "StokUnvan", false},
        {"Miktar", QMetaType::Double, "Miktar", true},
        // what later documents booked on a line is theirs, never typed here
        {"BMiktar", QMetaType::Double, "BMiktar", false},
        {"FireMiktar", QMetaType::Double, "FMiktar", false},
        {"PB", QMetaType::QString, "PB", true},
        {"BirimFiyat", QMetaType::Double, "BirimFiyat", true},
        {"FasonBirimFiyat", QMetaType::Double, "FasonBF", true},
        {"Tutar", QMetaType::Double, "Tutar", false},
        {"KaynakHareketNo", QMetaType::QString, "Kaynak", false},
        {"OKaynakHareketNo", QMetaType::QString, "OKaynak", false},
        {"UId", QMetaType::LongLong, nullptr, false},
        {"USiraNo", QMetaType::Int, nullptr, false},
        {"SiparisNo", QMetaType::LongLong, "Sip.No", false},
        {"PoNo", QMetaType::QString, "PoNo", true},
        {"SipSNo", QMetaType::Int, nullptr, false},
    };
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const Alan& a : alanlar)
        alanEkle(a.ad, a.tip, a.baslik, a.duzenlenir);
    // Only the column is hidden. The value stays in mt, where BtnSilClick takes it for its
    // message.
    dbgTV->columnByField(QStringLiteral("KaynakHareketNo"))->setVisible(false);
    // The unpriced kind keeps these fields in the table and merely does not show them, so loading
    // and saving need no separate path. The currency column stays visible in both kinds.
    if (!tur.fiyatli)
        for (const char* f : {"BirimFiyat", "FasonBirimFiyat", "Tutar"})
            dbgTV->columnByField(QLatin1String(f))->setVisible(false);
    dbgTV->columnByField(QStringLiteral("PB"))->setPickList(kParaBirimleri);
    for (const char* f : {"Miktar", "BMiktar", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setFooterSum(true);
    dbgTV->setTable(mt);
    // Defaults for a line the user starts by hand: with SonSiraNo at 4 the new line shows 5. The
    // counter is only read here, not raised. While code fills the lines the map is empty, because
    // the filler writes its own values.
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1},   {QStringLiteral("PB"), chb_ParaBirimi->currentText()},
                           {QStringLiteral("Miktar"), 0.0},            {QStringLiteral("BMiktar"), 0.0},
                           {QStringLiteral("FireMiktar"), 0.0},        {QStringLiteral("BirimFiyat"), 0.0},
                           {QStringLiteral("Tutar"), 0.0}};
    });
    // The grid asks satirKontrol before it accepts a line, and the returned bool is the verdict.
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    kok->addWidget(dbgTV, 1);

    tutarHesabiniBagla();

    ortakDugmeleriBagla();
    connectGuarded(CbCins, &QComboBox::activated, this, [this] { CbCinsPropertiesCloseUp(); });
    connectGuarded(EdtIstasyon, &QComboBox::activated, this, [this] { EdtIstasyonPropertiesCloseUp(); });
    connectGuarded(EdtFasoncu, &QLineEdit::editingFinished, this, [this] { EdtFasoncuExit(); });
    connectGuarded(aramaDugmesi(EdtFasoncu, "EdtFasoncuButton"), &QAction::triggered, this,
                   [this] { EdtFasoncuPropertiesButtonClick(); });
    connectGuarded(EdtCari, &QLineEdit::editingFinished, this, [this] { EdtCariExit(); });
    connectGuarded(aramaDugmesi(EdtCari, "EdtCariButton"), &QAction::triggered, this, [this] { EdtCariPropertiesButtonClick(); });
    connectGuarded(chb_ParaBirimi, &QComboBox::activated, this, [this] { chb_ParaBirimiPropertiesCloseUp(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    GeriGit1 = new QAction(QStringLiteral("Geri Git"), dbgTV);
    GeriGit1->setObjectName(QStringLiteral("GeriGit1"));
    IleriGit1 = new QAction(QStringLiteral("İleri Git"), dbgTV);
    IleriGit1->setObjectName(QStringLiteral("IleriGit1"));
    // With this policy Qt builds the context menu from the grid's own actions, so adding an action
    // is all it takes to add an entry.
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgTV->addAction(GeriGit1);
    dbgTV->addAction(IleriGit1);
    connectGuarded(GeriGit1, &QAction::triggered, this, [this] { GeriGit1Click(); });
    connectGuarded(IleriGit1, &QAction::triggered, this, [this] { IleriGit1Click(); });
    // Must follow the creation of GeriGit1 and IleriGit1, because it puts both into a second menu;
    // earlier they would not be set yet.
    ciktilariKur();
    cinsleriDoldur();
}

// out of line: the label report is complete only here
TFrmIstasyonTaban::~TFrmIstasyonTaban() = default;

// A fresh service for each call, carrying the form number and the price flag of this kind. It
// dereferences Dm, so callers need a data module.
IstasyonHareketService TFrmIstasyonTaban::servis() const
{
    return IstasyonHareketService(*Dm, m_tur.formNo, m_tur.fiyatli);
}

void TFrmIstasyonTaban::FormShow()
{
    TFUretimHareketFormu::FormShow();
    if (!Dm)
        return;
    // A number set before the form is shown opens that movement as if it had been typed: the text
    // goes into the field and the leave handler is called directly. With a blank number the form
    // just stays as the base class left it.
    if (!DefaultHareketNo.trimmed().isEmpty()) {
        sessizEkle(AutoEdit);
        Edthareketno->setText(DefaultHareketNo.trimmed());
        EdthareketnoExit();
    }
}

// Keeps each state twice, as a property that can be read back and as a picture. For an unapproved
// but invoiced movement BtnOnay gets "close" and BtnCari "ok". The path is glued together without
// a separator, so ExeYolu has to end in one.
void TFrmIstasyonTaban::durumResimleri(bool onayli, bool faturali)
{
    // the two status buttons carry no action: their state is the picture
    BtnOnay->setProperty("durum", onayli ? QStringLiteral("ok") : QStringLiteral("close"));
    BtnCari->setProperty("durum", faturali ? QStringLiteral("ok") : QStringLiteral("close"));
    BtnOnay->setIcon(QIcon(Dm->ExeYolu + (onayli ? QStringLiteral("Picture/ok.bmp") : QStringLiteral("Picture/close.bmp"))));
    BtnCari->setIcon(QIcon(Dm->ExeYolu + (faturali ? QStringLiteral("Picture/ok.bmp") : QStringLiteral("Picture/close.bmp"))));
}

// Starts an empty movement. The state change has to come before the station list is loaded,
// because CbCinsPropertiesCloseUp does nothing outside entry. SonSiraNo must be 0 before
// insertRow, so that the first line gets number 1.
void TFrmIstasyonTaban::BtnEkleClick()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Ekle"));
    Edthareketno->setText(servis().sonrakiNo());
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(bugun.toString(kTarihBicimi));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    // The planned date is proposed as the day after the server date.
    DPlanlananTarih->setText(bugun.addDays(1).toString(kTarihBicimi));
    SonSiraNo = 0;
    FasonCari.clear();
    GuidStr.clear();
    DegisiklikNo = 0;
    BasSarf.clear();
    Link_FaturaSistemNo = 0;
    KayitForm = m_tur.formNo;
    // The preference is clamped to the list: with four currencies 7 becomes 3, GBP, and -1 becomes
    // 0, TL.
    chb_ParaBirimi->setCurrentIndex(qBound(0, userPrefs().varsayilanpb, int(kParaBirimleri.size()) - 1));
    durumResimleri(false, false);
    const QString cins = IniFile(formsIniPath()).readString(QLatin1String(m_tur.bolum), QStringLiteral("CinsKod"));
    // findText gives -1 for a name no longer in the list, which qMax turns into the first entry.
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(cins)));
    // Setting the index from code does not emit activated, so the handler that loads the stations
    // has to be called by hand.
    if (!cins.isEmpty())
        CbCinsPropertiesCloseUp();
    // A blank first line is only for typing; when code fills the movement it would remain as an
    // extra empty line.
    if (!AutoEdit)
        dbgTV->insertRow();
    dbgTV->setFocus();
}

void TFrmIstasyonTaban::KayitOku(qint64 no)
{
    // The base class shows what the service read, and the two callbacks add the station part: one
    // for the header, one for the cells of each line. The three values inserted here are the ones
    // hareket() reads back, so a new line field needs an entry in both or it is lost on saving.
    okunaniGoster(servis().oku(no), [this](const IstasyonHareketi& h) { istasyonBasligi(h); },
                  [](const IstasyonSatiri& s) {
                      QVariantMap v = satirDegerleri(s);
                      v.insert(QStringLiteral("BMiktar"), s.bMiktar);
                      v.insert(QStringLiteral("FireMiktar"), s.fireMiktar);
                      v.insert(QStringLiteral("FasonBirimFiyat"), s.fasonBirimFiyat);
                      return v;
                  });
}

// Fills the header fields that only station movements have. The station list is loaded for the
// stored cins first, since the index below can only be looked up once the entries are there.
void TFrmIstasyonTaban::istasyonBasligi(const IstasyonHareketi& h)
{
    EdtIstasyon->clear();
    EdtIstasyon->addItem(QString());
    EdtIstasyon->addItems(servis().istasyonlar(h.cinsKod));
    // A stored station that the list no longer offers is added, so it can still be selected.
    // Otherwise the combo would stand empty, and hareket(), which takes the combo's text, would
    // save the movement without its station.
    if (EdtIstasyon->findText(h.istasyon) < 0)
        EdtIstasyon->addItem(h.istasyon);
    EdtIstasyon->setCurrentIndex(EdtIstasyon->findText(h.istasyon));
    DPlanlananTarih->setText(h.planlananTarih.toString(kTarihBicimi));
    BasSarf = h.basSarf;
    chb_ParaBirimi->setCurrentIndex(qMax(0, chb_ParaBirimi->findText(h.pb)));
    // Note the sense of the two values: fasonOnay 0 is the approved state, while a link of 1 or
    // more means invoiced.
    durumResimleri(h.fasonOnay == 0, h.link >= 1);
}

// Gathers the movement from the widgets and mt alone, without the database, so the result is
// exactly what the form holds at that moment. Lines keep their order in the table. A planned date
// that does not match kTarihBicimi becomes an invalid QDate.
IstasyonHareketi TFrmIstasyonTaban::hareket() const
{
    IstasyonHareketi h;
    basligiAl(h);
    h.istasyon = EdtIstasyon->currentText().trimmed();
    h.pb = chb_ParaBirimi->currentText();
    h.planlananTarih = QDate::fromString(DPlanlananTarih->text(), kTarihBicimi);
    for (int r = 0; r < mt->rowCount(); ++r) {
        IstasyonSatiri s;
        satiriAl(r, s);
        const auto v = [&](const char* f) { return mt->value(r, QLatin1String(f)).toDouble(); };
        s.bMiktar = v("BMiktar");
        s.fireMiktar = v("FireMiktar");
        s.fasonBirimFiyat = v("FasonBirimFiyat");
        h.satirlar << s;
    }
    return h;
}

void TFrmIstasyonTaban::BtnKaydetClick()
{
    // An empty result means that saving must not go on; otherwise the bool tells a new movement
    // from a changed one. The two must not be mixed up: false is a normal save.
    const std::optional<bool> yeni = kayitBaslat(true, IstasyonHareketService::kFaturali);
    if (!yeni)
        return;
    IstasyonHareketi h = hareket();
    // If the save does not go through, the method ends before kayitBitti, so the entries stay on
    // screen and no success is reported.
    if (!uretim::calistir(this, mt, [&] { servis().kaydet(h, *yeni); }))
        return;
    // The change text appears only for an existing movement of a kind with kayitSoruDurumu set; in
    // the other cases the general save text is shown.
    Dialogs::showMessage(*yeni || !m_tur.kayitSoruDurumu ? QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!")
                                                        : QStringLiteral("Değiştirme İşlemi Başarıyla Tamamlandı!"));
    kayitBitti(h.cinsKod, h.no);
}

void TFrmIstasyonTaban::BtnSilClick()
{
    // an invoiced movement is not deleted: the button does nothing
    if (!silmeBaslat(true))
        return;
    IstasyonHareketService sv = servis();
    // lines later documents hold: passed on, else wasted (asked again inside the delete)
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("BMiktar")).toDouble() > UretimHatti::kPay) {
            Dialogs::showMessage(IstasyonHareketService::kBitenVar);
            return;
        }
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("FireMiktar")).toDouble() > UretimHatti::kPay) {
            Dialogs::showMessage(UretimHatti::kTutulan.arg(mt->value(r, QStringLiteral("KaynakHareketNo")).toString()));
            return;
        }
    // The user is asked only after both checks have passed, so nobody confirms a delete that is
    // then refused.
    if (!silmeOnaylandi())
        return;
    // DegisiklikNo goes along with the number, so the service gets the change count this form was
    // holding. The form is emptied only if the delete succeeds.
    if (!uretim::calistir(this, mt, [&] { sv.sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo); }))
        return;
    bosMod();
}

// ---- header --------------------------------------------------------------------------------

void TFrmIstasyonTaban::CbCinsPropertiesCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Stations depend on the cins, and the choice in EdtFasoncu depends on both, so a new cins
    // reloads the first and clears the second. The blank first entry lets the user leave the
    // station unchosen.
    EdtIstasyon->clear();
    EdtIstasyon->addItem(QString());
    EdtIstasyon->addItems(servis().istasyonlar(CbCins->currentText().trimmed()));
    EdtFasoncu->clear();
    EdtFasoncuUnvan->clear();
}

void TFrmIstasyonTaban::EdtIstasyonPropertiesCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (CbCins->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Lütfen Cins Seçiniz!"));
        CbCins->setFocus();
        return;
    }
    // The choice was bound to the former station, so it has to be made again.
    EdtFasoncu->clear();
    EdtFasoncuUnvan->clear();
}

void TFrmIstasyonTaban::EdtFasoncuPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (EdtIstasyon->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Lütfen İstasyon Seçiniz!"));
        EdtIstasyon->setFocus();
        return;
    }
    // Offers only active entries that are bound to this very pair of station and cins, which is
    // why a station is demanded first. Both values are quoted, and the two-argument arg fills the
    // placeholders in one pass, so a "%2" inside the station name is left alone.
    const QString sql =
        QStringLiteral("Select p.paketcikod, p.unvan From sss_kr_paketci p Where p.aktif=1 and exists (Select 1 From "
                       "sss_pr_paketcistasyon s Where s.paketcikod=p.paketcikod and s.istasyonkod=%1 and s.cinskod=%2)")
            .arg(sqlQuote(EdtIstasyon->currentText().trimmed()), sqlQuote(CbCins->currentText().trimmed()));
    if (ara(QStringLiteral("EdtFasoncu"), sql, QStringLiteral("paketcikod"), QStringLiteral("60,120"),
            EdtFasoncu->text().trimmed())) {
        // The lookup leaves the picked code in gvListeleReturn1. Setting text from code does not
        // emit editingFinished, so the leave handler is called directly to fill in the name.
        EdtFasoncu->setText(Dm->gvListeleReturn1);
        EdtFasoncuExit();
    }
}

bool TFrmIstasyonTaban::EdtFasoncuExit()
{
    // a stored movement always opens: the binding is checked while entering only
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    // An empty field may be left freely; BtnUrunEkleClick is the one that insists on a value.
    if (EdtFasoncu->text().trimmed().isEmpty())
        return true;
    return fasoncuAdiniYaz(*Dm, EdtFasoncu, EdtFasoncuUnvan, CbCins->currentText().trimmed(),
                           EdtIstasyon->currentText().trimmed());
}

void TFrmIstasyonTaban::EdtCariPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Placed straight after "and" in the query below, so it must be a complete SQL condition. The
    // list itself is limited to active accounts whose number begins with S.
    const QString filtre = uretim::cariFiltresi(*Dm);
    if (ara(QStringLiteral("EdtCari"),
            QStringLiteral("Select kartno, Unvan From v_carihesaplar Where kartno like 'S%' and aktif=1 and %1").arg(filtre),
            QStringLiteral("kartno"), QStringLiteral("60,120"), EdtCari->text().trimmed())) {
        EdtCari->setText(Dm->gvListeleReturn1);
        EdtCariExit();
    }
}

// True means the field may be left. During a fill or outside entry nothing is checked; an emptied
// field also clears the name next to it, so that no name stands there without its code.
bool TFrmIstasyonTaban::EdtCariExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString cari = EdtCari->text().trimmed();
    if (cari.isEmpty()) {
        EdtCariUnvan->clear();
        return true;
    }
    return cariAlaniniDenetle();
}

void TFrmIstasyonTaban::chb_ParaBirimiPropertiesCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString pb = chb_ParaBirimi->currentText();
    // Marks the writes as filling by code. The rollback restores the former value on every way
    // out, so a fill already in progress is not ended by this loop.
    const QScopedValueRollback sessiz(AutoEdit, true);
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("PB"), pb);
}

// ---- lines ---------------------------------------------------------------------------------------

void TFrmIstasyonTaban::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Returns the condition it was given, so the chain below stops at the first empty field: the
    // user gets one message at a time, with the cursor already where the value is missing.
    const auto eksik = [](bool bos, const char* mesaj, QWidget* alan) {
        if (bos) {
            Dialogs::showMessage(QString::fromUtf8(mesaj));
            alan->setFocus();
        }
        return bos;
    };
    if (eksik(EdtIstasyon->currentText().trimmed().isEmpty(), m_tur.istasyonYok, EdtIstasyon)
        || eksik(CbCins->currentText().trimmed().isEmpty(), m_tur.cinsYok, CbCins)
        || eksik(EdtFasoncu->text().trimmed().isEmpty(), m_tur.fasoncuYok, EdtFasoncu))
        return;
    // The dialog receives its settings as properties by name, so these keys must match what it
    // reads. Durum is passed only when ChbNakil is ticked.
    QVariantMap ozellikler{{QStringLiteral("gCins"), CbCins->currentText().trimmed()},
                           {QStringLiteral("gIstasyonNo"), EdtIstasyon->currentText().trimmed()},
                           {QStringLiteral("Tip"), QLatin1String(m_tur.tip)}};
    if (ChbNakil->isChecked())
        ozellikler.insert(QStringLiteral("Durum"), QStringLiteral("Nakil"));
    // Without a selection, or when no FasonCari was reported, EdtCari keeps what it had.
    if (!istasyonSecimiAc(ozellikler) || FasonCari.isEmpty())
        return;
    // Turns the reported code into its account. The exit handler then runs by hand, as the text
    // was set from code.
    EdtCari->setText(servis().fasoncuCarisi(FasonCari));
    EdtCariExit();
}

// ---- sources and attachments --------------------------------------------------------------

void TFrmIstasyonTaban::GeriGit1Click()
{
    const int row = dbgTV->currentRow();
    if (glbDurum != Gozat || row < 0)
        return;
    const QString kaynak = mt->value(row, QStringLiteral("OKaynakHareketNo")).toString().trimmed();
    const auto r = UretimHatti::coz(kaynak);
    if (!r)
        return;
    if (r->tur == u'I') {
        ileri = Edthareketno->text().trimmed();
        goster(r->belgeNo);
        return;
    }
    if (!kapiAcilir(TFrmUretimEmri::kFormNo))
        return;
    QWidget* w = Screens::create(QStringLiteral("TFrmUretimEmri"));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Üretim Emri")));
        return;
    }
    // The window is released on every way out from here on. exec() blocks until it is closed, so
    // it is not deleted while in use.
    const auto sil = qScopeGuard([w] { delete w; });
    // Both properties are set before exec(), since the form has to know the number by the time it
    // is shown.
    w->setProperty("oc", true);
    w->setProperty("DefaultHareketNo", UretimHatti::uretimEmriNo(kaynak));
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

void TFrmIstasyonTaban::IleriGit1Click()
{
    bool ok = false;
    // With no step back taken yet, ileri is empty, the conversion fails and the action does
    // nothing.
    const qint64 no = ileri.toLongLong(&ok);
    if (glbDurum != Gozat || !ok)
        return;
    goster(no);
}

void TFrmIstasyonTaban::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QString::fromUtf8(m_tur.evrakTip),
                    m_tur.fiyatli ? QStringLiteral("Istasyon Fiyatli") : QStringLiteral("Istasyon"));
}

void TFrmIstasyonTaban::yeniSatir(int row)
{
    // The base class goes first, so the header's currency is what remains in the cell whatever the
    // base wrote there.
    TFUretimHareketFormu::yeniSatir(row);
    mt->setValue(row, QStringLiteral("PB"), chb_ParaBirimi->currentText());
}

std::unique_ptr<UretimHareketServisi> TFrmIstasyonTaban::hareketServisi() const
{
    // Gives the base class the same service as servis(), with the same form number and price flag,
    // as an object the caller owns.
    return std::make_unique<IstasyonHareketService>(servis());
}

} // namespace talvo
