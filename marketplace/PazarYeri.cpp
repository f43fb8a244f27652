/*
 * Shows marketplace sales documents and starts what can be done with them: invoice, bank transfer,
 * printing, mailing and deletion. glbDurum steers it: Ekle accepts a number or header entries,
 * Gozat shows a stored document and allows the actions, Bos is an empty screen. KayitOku fills the
 * fields, mtSatis, the rates and m_tahsilat, from which TutarlariHesapla derives the total and
 * remaining labels. AutoEdit is raised while code fills fields, so that the exit handlers do not
 * treat this as typing. After a visit to another screen, yenidenOku loads the document afresh.
 */
#include "marketplace/PazarYeri.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "marketplace/PazarYeriFoy.h"
#include "marketplace/PazarYeriSatirlari.h"
#include "marketplace/PazarYeriSilmeNedeni.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "sales/Satis.h"
#include "sales/SatisPara.h"
#include "sales/SatisTahsilatEkrani.h"
#include "sales/TahsilatGosterimi.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "finance/KasaBelgesiArayuz.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QUuid>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("PazarYeri");
// The order matters: BtnEkleClick uses the user's stored default currency as an index into this
// list. TutarlariHesapla also skips receipts whose currency is not in it.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

} // namespace

TFrmPazarYeri::TFrmPazarYeri(QWidget* parent) : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmPazarYeri"));
    setWindowTitle(QStringLiteral("Pazar Yeri"));
    Tag = kPazarYeriFormNo;
    BtnKaydet->hide();
    BtnDegistir->hide();
    BtnVazgec->hide();

    auto* root = new QVBoxLayout(cxGroupBox2);
    pcSayfalar = new QTabWidget(cxGroupBox2);
    pcSayfalar->setObjectName(QStringLiteral("pcSayfalar"));
    root->addWidget(pcSayfalar);

    auto* genel = new QWidget(pcSayfalar);
    genel->setObjectName(QStringLiteral("tsGenel"));
    auto* g = new QGridLayout(genel);
    // Puts the label in column c and the field in c + 1. The label is returned because the depot's
    // one is needed later by tekDepo.
    const auto alan = [&](const QString& etiket, QWidget* w, int r, int c) {
        auto* l = new QLabel(etiket, genel);
        g->addWidget(l, r, c);
        g->addWidget(w, r, c + 1);
        return l;
    };
    Edthareketno = belgeEdit(genel, "Edthareketno");
    aramaDugmesi(Edthareketno, [this] { EdthareketnoButtonClick(); });
    EdtcariNo = belgeEdit(genel, "EdtcariNo");
    aramaDugmesi(EdtcariNo, [this] { EdtcariNoButtonClick(); });
    EdtcariUnvan = belgeEdit(genel, "EdtcariUnvan");
    EdtDepoNo = belgeEdit(genel, "EdtDepoNo");
    aramaDugmesi(EdtDepoNo, [this] { EdtDepoNoButtonClick(); });
    DTarih = belgeEdit(genel, "DTarih");
    DTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    DSaat = belgeEdit(genel, "DSaat");
    // The mask has places for seconds, which is why BtnEkleClick and KayitOku append ":00" to a
    // text of hours and minutes.
    DSaat->setInputMask(QStringLiteral("99:99:99;_"));
    chb_ParaBirimi = belgeListe(genel, "chb_ParaBirimi", kParaBirimleri);
    EdtAciklama = belgeEdit(genel, "EdtAciklama");
    EdtIade = belgeEdit(genel, "EdtIade");
    EdtKullanici = belgeEdit(genel, "EdtKullanici");
    EdtMt = belgeEdit(genel, "EdtMt");
    cbUlke = belgeListe(genel, "cbUlke", {});
    alan(QStringLiteral("Hareket No"), Edthareketno, 0, 0);
    alan(QStringLiteral("CariNo"), EdtcariNo, 1, 0);
    g->addWidget(EdtcariUnvan, 1, 2, 1, 3);
    lbDepo = alan(QStringLiteral("DepoKod"), EdtDepoNo, 2, 0);
    alan(QStringLiteral("Tarih"), DTarih, 0, 2);
    g->addWidget(DSaat, 0, 4);
    alan(QStringLiteral("PB"), chb_ParaBirimi, 2, 2);
    alan(QStringLiteral("Açıklama"), EdtAciklama, 3, 0);
    alan(QStringLiteral("İade"), EdtIade, 3, 2);
    alan(QStringLiteral("Kullanıcı"), EdtKullanici, 4, 0);
    alan(QStringLiteral("ST"), EdtMt, 4, 2);
    alan(QStringLiteral("Ülke"), cbUlke, 5, 0);
    EdtcariUnvan->setReadOnly(true);
    EdtMt->setReadOnly(true);

    lb_NakitOdeme = new QLabel(QStringLiteral("ÖDEME BİLGİSİ"), genel);
    lb_NakitOdeme->setObjectName(QStringLiteral("lb_NakitOdeme"));
    g->addWidget(lb_NakitOdeme, 6, 0, 1, 5);
    // hedef holds the addresses of the label members, so the new labels land directly in them.
    // Names and targets have to follow the order TL, USD, EUR of pb, which TutarlariHesapla relies
    // on as well.
    const auto kutu = [&](const QString& baslik, const char* const adlar[3], QLabel** hedef[3], int c) {
        auto* k = new QGroupBox(baslik, genel);
        auto* kg = new QGridLayout(k);
        const char* const pb[] = {"TL", "USD", "EUR"};
        for (int i = 0; i < 3; ++i) {
            kg->addWidget(new QLabel(QLatin1String(pb[i]), k), i, 0);
            auto* l = new QLabel(k);
            l->setObjectName(QLatin1String(adlar[i]));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            kg->addWidget(l, i, 1);
            *hedef[i] = l;
        }
        g->addWidget(k, 0, 6 + c, 6, 1);
    };
    const char* const tutarAdlari[] = {"lb_TL", "lb_USD", "lb_EUR"};
    QLabel** tutarHedef[] = {&lb_TL, &lb_USD, &lb_EUR};
    kutu(QStringLiteral("TUTARLAR"), tutarAdlari, tutarHedef, 0);
    const char* const kalanAdlari[] = {"lb_KalanTL", "lb_KalanUsd", "lb_KalanEur"};
    QLabel** kalanHedef[] = {&lb_KalanTL, &lb_KalanUsd, &lb_KalanEur};
    kutu(QStringLiteral("KALAN ÖDEME"), kalanAdlari, kalanHedef, 1);
    BtnFatura = new QPushButton(QStringLiteral(" Fatura"), genel);
    BtnFatura->setObjectName(QStringLiteral("BtnFatura"));
    BtnHavale = new QPushButton(QStringLiteral("Havale"), genel);
    BtnHavale->setObjectName(QStringLiteral("BtnHavale"));
    g->addWidget(BtnFatura, 7, 0);
    g->addWidget(BtnHavale, 7, 1);
    chbMail = new QCheckBox(QStringLiteral("Mail Gönder"), genel);
    chbMail->setObjectName(QStringLiteral("chbMail"));
    cbMailTur = belgeListe(genel, "cbMailTur", {QStringLiteral("Pdf"), QStringLiteral("Excel")});
    setTag(cbMailTur, 2);   // a choice of the user, not of the document
    cbMailTur->setCurrentIndex(0);
    cbMailTur->setEnabled(false);
    g->addWidget(chbMail, 7, 2);
    g->addWidget(cbMailTur, 7, 3);
    connectGuarded(chbMail, &QCheckBox::toggled, this, [this] { chbMailClick(); });
    connectGuarded(BtnFatura, &QPushButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnHavale, &QPushButton::clicked, this, [this] { BtnHavaleClick(); });
    pcSayfalar->addTab(genel, QStringLiteral("Genel Bilgiler"));

    auto* musteri = new QWidget(pcSayfalar);
    musteri->setObjectName(QStringLiteral("tsMusteri"));
    auto* m = new QGridLayout(musteri);
    // Each entry joins the member to fill with its object name and its caption; the position in
    // the list is the row on the page.
    const std::pair<QLineEdit**, std::pair<const char*, const char*>> alicilar[] = {
        {&EdtCariNo2, {"EdtCariNo2", "CariNo"}},   {&ed_musteri, {"ed_musteri", "Unvan"}},
        {&ed_yetkili, {"ed_yetkili", "Yetkili"}},  {&ed_vergino, {"ed_vergino", "VergiNo"}},
        {&ed_vergidairesi, {"ed_vergidairesi", "Vergi Dairesi"}}, {&ed_telefon, {"ed_telefon", "Telefon"}},
        {&ed_semt, {"ed_semt", "Semt"}},           {&ed_il, {"ed_il", "iL"}},
        {&ed_ulke, {"ed_ulke", "Ülke"}},           {&ed_adres, {"ed_adres", "Adres"}}};
    int satir = 0;
    for (const auto& [hedef, ad] : alicilar) {
        *hedef = belgeEdit(musteri, ad.first);
        // Read as UTF-8 because a caption such as "Ülke" has a letter outside ASCII; the object
        // names are plain ASCII.
        m->addWidget(new QLabel(QString::fromUtf8(ad.second), musteri), satir, 0);
        m->addWidget(*hedef, satir++, 1);
    }
    EdtCariNo2->setReadOnly(true);
    pcSayfalar->addTab(musteri, QStringLiteral("Müşteri Bilgileri"));
    connectGuarded(pcSayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            EdtCariNo2->setFocus();
    });

    // A borrowed pointer for everyday use; m_mt stays the owner of the table.
    mtSatis = m_mt.get();
    // KayitOku, TutarlariHesapla and BtnYazdirClick reach these fields by name, and so do the grid
    // columns below. A renamed field has to be changed in all of them.
    mtSatis->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"ModelKod", "BarkodNo", "StokKod", "Unvan"})
        mtSatis->addField(QLatin1String(f));
    mtSatis->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,###"));
    mtSatis->addField(QStringLiteral("ParaBirimi"));
    for (const char* f : {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat", "Tutar", "KdvOran", "KdvTutar",
                          "TopTutar"})
        mtSatis->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kIkiHane);
    dbgTVSatis = new GridView(cxGroupBox2, QStringLiteral("dbgTVSatis"));
    struct Kolon {
        const char* alan;
        const char* baslik;
        const char* bicim;
        bool toplam;
    };
    const Kolon kolonlar[] = {{"SiraNo", "No", nullptr, false},        {"ModelKod", "ModelKod", nullptr, false},
                              {"BarkodNo", "BarkodNo", nullptr, false},  {"StokKod", "StokKod", nullptr, false},
                              {"Unvan", "Unvan", nullptr, false},        {"Miktar", "Miktar", "###,###", true},
                              {"ParaBirimi", "PB", nullptr, false},      {"ListeFiyat", "LF", "###,###.00", false},
                              {"Iskonto", "Isk.", "###,##0.00", false},  {"IskTutar", "IskTutar", "###,##0.00", true},
                              {"BCode", "BF", "###,##0.00", false},      {"BirimFiyat", "BirimFiyat", "###,##0.00", false},
                              {"Tutar", "Tutar", "###,##0.00", true},    {"KdvOran", "KdvOran", "###,##0", false},
                              {"KdvTutar", "KdvTutar", "###,##0.00", true}, {"TopTutar", "TopTutar", "###,##0.00", true}};
    for (const Kolon& k : kolonlar) {
        // The column's name is the grid's name plus the field, for example "dbgTVSatisTutar"; the
        // second argument is the field it shows.
        GridColumn* c = dbgTVSatis->addColumn(QStringLiteral("dbgTVSatis") + QLatin1String(k.alan), QLatin1String(k.alan),
                                              QLatin1String(k.baslik), 80);
        if (k.bicim)
            c->setDisplayFormat(QLatin1String(k.bicim));
        if (k.toplam)
            c->setFooterSum(true);
        // The plain unit price stays hidden. The price the user sees under "BF" is the BCode
        // column, which KayitOku fills with the sum of two stored values.
        if (QLatin1String(k.alan) == QLatin1String("BirimFiyat"))
            c->setVisible(false);
    }
    dbgTVSatis->setTable(mtSatis);
    dbgTVSatis->setEditable(false);   // lines entered here are never stored
    root->addWidget(dbgTVSatis, 1);
    satirGirisiKur();

    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(EdtcariNo, &QLineEdit::editingFinished, this, [this] { EdtcariNoExit(); });
    connectGuarded(EdtDepoNo, &QLineEdit::editingFinished, this, [this] { EdtDepoNoExit(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    gezinmeyiBagla([this](int yon) { Gez(yon); });

    if (Dm) {
        guarded([this] {
            // The blank entry takes index 0, so "no country" can be selected, and BtnEkleClick
            // falls back to it when the user's default country is not in the list.
            cbUlke->addItem(QString());
            SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select adi from sss_kr_ulketanim"));
            q.exec();
            while (q.next())
                cbUlke->addItem(q.value(0).toString());
        });
    }
    izgaraDuzeni(dbgTVSatis, kBolum);
}

TFrmPazarYeri::~TFrmPazarYeri()
{
    // The grid is a child widget, destroyed by the QWidget base only after the members of this
    // class, m_mt among them, are gone. Without this line it would still point to a deleted table
    // during its own destruction.
    dbgTVSatis->setTable(nullptr);
}

void TFrmPazarYeri::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QStringLiteral("TFrmPazarYeri"), this);
    if (!Dm)
        return;
    // Today's rates are only a starting point; KayitOku replaces them with the rates of the
    // document it loads.
    IslemKurUsd = Dm->KurSatisUsd;
    IslemKurEur = Dm->KurSatisEur;
    IslemKurGbp = Dm->KurSatisGbp;
    izgaraDuzenleriniOku();
    tekDepo();
}

void TFrmPazarYeri::FormClose()
{
    TFBaseHareket::FormClose();
    // Cleared only if this window is the registered one, so closing it does not remove the entry
    // of another.
    if (Screens::instance(QStringLiteral("TFrmPazarYeri")) == this)
        Screens::setInstance(QStringLiteral("TFrmPazarYeri"), nullptr);
}

void TFrmPazarYeri::modGec(const QString& durum)
{
    // the mail choice belongs to the user, not to the document: kept, and usable when browsing
    const bool mail = chbMail->isChecked();
    // Both mail choices are read before durumaGec changes the fields and put back after it. qMax
    // turns -1, no selection, into the first entry.
    const int tur = qMax(0, cbMailTur->currentIndex());
    // Has to come before the lines below, which read the new glbDurum.
    durumaGec(durum);
    // lines are typed, added and removed in add mode only
    dbgTVSatis->setEditable(glbDurum == Ekle);
    dbgTVSatis->setInsertAllowed(glbDurum == Ekle);
    dbgTVSatis->setDeleteAllowed(glbDurum == Ekle);
    chbMail->setChecked(mail);
    // Usable while adding and browsing. The type box follows the tick as well as the state, as in
    // chbMailClick.
    chbMail->setEnabled(glbDurum != Bos);
    cbMailTur->setCurrentIndex(tur);
    cbMailTur->setEnabled(chbMail->isEnabled() && chbMail->isChecked());
}

void TFrmPazarYeri::tekDepo()
{
    Dm->setKartVisibleAndValue(EdtDepoNo, QStringLiteral("DEPO"), lbDepo, lbDepo);
}

void TFrmPazarYeri::tutarEtiketleriniSifirla()
{
    for (QLabel* l : {lb_TL, lb_USD, lb_EUR, lb_KalanTL, lb_KalanUsd, lb_KalanEur})
        l->setText(fmt::formatFloat(bicim::kIkiHane, 0));
}

// Starts a new document, and also serves as the full reset before a load: Gez and yenidenOku call
// it and then KayitOku, so nothing of the previous document remains in fields that the load does
// not touch.
void TFrmPazarYeri::BtnEkleClick()
{
    modGec(QStringLiteral("Ekle"));
    Edthareketno->setText(PazarYeriBelgesiService(*Dm).sonrakiNo());
    pcSayfalar->setCurrentIndex(0);
    DTarih->setText(TDm::GetSqlDate().toString(kBelgeTarihBicimi));
    DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    IslemKurUsd = Dm->KurSatisUsd;
    IslemKurEur = Dm->KurSatisEur;
    IslemKurGbp = Dm->KurSatisGbp;
    SonSiraNo = 0;
    Link_FaturaSistemNo = 0;
    GuidStr.clear();
    DegisiklikNo = 0;
    // Emptied together with the labels; otherwise the receipts of the previous document would
    // still count in the next TutarlariHesapla.
    m_tahsilat = Tahsilatlar();
    for (QLineEdit* e : {EdtCariNo2, ed_musteri, ed_yetkili, ed_vergino, ed_vergidairesi, ed_telefon, ed_semt, ed_il,
                         ed_ulke, ed_adres})
        e->clear();
    tutarEtiketleriniSifirla();
    tahsilatlariGoster(*this, m_tahsilat, true);
    tekDepo();
    // Applies only when tekDepo has left the field empty: the depot then comes from the PazarYeri
    // section of the forms' ini file.
    if (EdtDepoNo->text().trimmed().isEmpty())
        EdtDepoNo->setText(IniFile(formsIniPath()).readString(kBolum, QStringLiteral("DepoKod")));
    const UserPrefs& p = userPrefs();
    {
        // While this is true EdtcariNoExit returns at once, so the default customer is filled in
        // without a rights check or a message. The former value comes back at the end of the
        // block, which matters when a caller has already raised it.
        QScopedValueRollback<bool> s(AutoEdit, true);
        EdtcariNo->setText(p.varsayilanmusteri);
    }
    // Keeps a stored index within the list: with four currencies, 7 becomes 3 and -1 becomes 0.
    chb_ParaBirimi->setCurrentIndex(qBound(0, p.varsayilanpb, chb_ParaBirimi->count() - 1));
    EdtIade->setText(QStringLiteral("0"));
    // findText gives -1 for a country that is not listed; qMax makes that the blank first entry.
    cbUlke->setCurrentIndex(qMax(0, cbUlke->findText(p.varsayilanulke)));
    mtSatis->clear();
    Dm->FillUrunList();
    EdtcariNo->setFocus();
}

// Loads document `no` and returns true only when it is on the screen in Gozat. An unknown number
// leaves the state as it is and offers the next free number, while a deleted document or one whose
// account has no name empties the lines and goes to Bos. These exits come before the first header
// field is filled.
bool TFrmPazarYeri::KayitOku(qint64 no)
{
    PazarYeriBelgesiService s(*Dm);
    const std::optional<PazarYeriBelgesi> okunan = s.oku(no);
    if (!okunan) {
        Edthareketno->setText(s.sonrakiNo());
        EdtcariNo->setFocus();
        return false;
    }
    const PazarYeriBelgesi& b = *okunan;
    if (b.silindi) {
        mtSatis->clear();
        modGec(QStringLiteral("Bos"));
        return false;
    }
    // the account must exist: a document is never shown half
    QString unvan = b.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(b.cariNo);
    if (unvan.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
        mtSatis->clear();
        modGec(QStringLiteral("Bos"));
        return false;
    }
    // Both flags stay up until the function ends, through modGec and the totals too, and go back
    // to their former values even if something below throws.
    QScopedValueRollback<bool> a(AutoEdit, true), k(KayitTayim, true);
    Edthareketno->setText(QString::number(b.hareketNo));
    EdtcariNo->setText(b.cariNo);
    EdtcariUnvan->setText(unvan);
    EdtDepoNo->setText(b.depoKod);
    EdtMt->setText(b.musteriTemsilci);
    EdtAciklama->setText(b.aciklama);
    // A currency that is not in the list gives -1, so the box shows no selection instead of a
    // wrong currency.
    chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(b.paraBirimi));
    DTarih->setText(b.tarih.toString(kBelgeTarihBicimi));
    DSaat->setText(b.saat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    Link_FaturaSistemNo = b.linkFatura;
    EdtKullanici->setText(b.sysKullanici);
    GuidStr = b.id;
    DegisiklikNo = b.degisiklikNo;
    // a stored 0 means the day's rate: taken through the rate lookup, never made up
    const auto gunun = [&](double kayitli, const char* pb) {
        if (kayitli != 0)
            return kayitli;
        // With kur1 = 0 the USD rate is looked up for the document's date, not for today. An Abort
        // from the lookup leaves the rate at 0 so that the document still opens; other exceptions
        // go on to the caller.
        try {
            return Dm->KurBul(b.tarih, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;
        }
    };
    IslemKurUsd = gunun(b.kur1, "USD");
    IslemKurEur = gunun(b.kur2, "EUR");
    IslemKurGbp = gunun(b.kur3, "GBP");
    cbUlke->setCurrentIndex(cbUlke->findText(b.ulke));
    // Paired by position with aliciAlanlari: the two lists need the same order, and the 9 in the
    // loop has to match their length.
    const QString alici[] = {b.fbMusteri, b.fbYetkili, b.fbVergiNo, b.fbVergiDairesi, b.fbTel,
                             b.fbSemt,    b.fbIl,      b.fbUlke,    b.fbAdres};
    QLineEdit* const aliciAlanlari[] = {ed_musteri, ed_yetkili, ed_vergino, ed_vergidairesi, ed_telefon,
                                        ed_semt,    ed_il,      ed_ulke,    ed_adres};
    for (int i = 0; i < 9; ++i)
        aliciAlanlari[i]->setText(alici[i]);

    mtSatis->beginUpdate();
    mtSatis->clear();
    SonSiraNo = 0;
    for (const PazarYeriSatiri& l : b.satirlar) {
        // BCode in the table is not the stored bcode but the unit price plus it: birimFiyat 100
        // and bcode 5 are shown as 105, while BirimFiyat keeps the 100.
        mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},
                                       {QStringLiteral("ModelKod"), l.modelKod},
                                       {QStringLiteral("BarkodNo"), l.barkodNo},
                                       {QStringLiteral("StokKod"), l.stokKod},
                                       {QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(l.stokKod)},
                                       {QStringLiteral("Miktar"), l.miktar},
                                       {QStringLiteral("ParaBirimi"), l.paraBirimi},
                                       {QStringLiteral("ListeFiyat"), l.listeFiyat},
                                       {QStringLiteral("Iskonto"), l.iskonto},
                                       {QStringLiteral("IskTutar"), l.iskTutar},
                                       {QStringLiteral("BirimFiyat"), l.birimFiyat},
                                       {QStringLiteral("BCode"), l.birimFiyat + l.bcode},
                                       {QStringLiteral("Tutar"), l.tutar},
                                       {QStringLiteral("KdvOran"), l.kdvOran},
                                       {QStringLiteral("KdvTutar"), l.kdvTutar},
                                       {QStringLiteral("TopTutar"), l.topTutar}});
        SonSiraNo = qMax(SonSiraNo, l.siraNo);
    }
    mtSatis->endUpdate();
    // Has to run before TutarlariHesapla, which takes the paid amounts from the m_tahsilat filled
    // here.
    odemeDurumu(b.hareketNo);
    modGec(QStringLiteral("Gozat"));
    TutarlariHesapla();
    return true;
}

void TFrmPazarYeri::odemeDurumu(qint64 no)
{
    m_tahsilat = PazarYeriBelgesiService(*Dm).tahsilatlar(no);
    tahsilatlariGoster(*this, m_tahsilat, true);
}

// Adds up TopTutar of the lines, converts the receipts into the document's currency and writes
// total and remainder in TL, USD and EUR. It works on what is already loaded, so mtSatis,
// m_tahsilat, the currency box and the rates have to be set beforehand.
void TFrmPazarYeri::TutarlariHesapla()
{
    const QString pb = chb_ParaBirimi->currentText();
    const IslemKurlari k = kurlar();
    double toplam = 0;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        toplam += mtSatis->value(r, QStringLiteral("TopTutar")).toDouble();
    // a receipt whose rate is missing leaves the paid total unknown; an unknown currency adds nothing
    std::optional<double> odenen = 0.0;
    for (const TahsilatSatiri& t : m_tahsilat.satirlar) {
        if (!kParaBirimleri.contains(t.paraBirimi))
            continue;
        const std::optional<double> c = satispara::cevir(k, t.tutar, t.paraBirimi, pb);
        if (!c) {
            // One receipt that cannot be converted is enough. With 100 TL paid and a second
            // receipt lacking its rate, showing 100 as paid would be wrong, so odenen is emptied
            // and the loop stops.
            odenen.reset();
            break;
        }
        *odenen += *c;
    }
    // The 0 for an unknown paid total only lets the call go through; the remainders worked out
    // from it are dropped in the loop below.
    const PazarYeriTutarlari t = PazarYeriBelgesiService::tutarlar(k, pb, toplam, odenen.value_or(0));
    const auto yaz = [](QLabel* l, const std::optional<double>& v) {
        // A missing value leaves the label blank, so it cannot be taken for an amount of 0.
        l->setText(v ? fmt::formatFloat(bicim::kIkiHane, *v) : QString());
    };
    QLabel* const tutar[] = {lb_TL, lb_USD, lb_EUR};
    QLabel* const kalan[] = {lb_KalanTL, lb_KalanUsd, lb_KalanEur};
    for (int i = 0; i < 3; ++i) {
        yaz(tutar[i], t.tutar[i]);
        yaz(kalan[i], odenen ? t.kalan[i] : std::nullopt);
    }
}

// Gives belgeGezin the direction, the list of numbers and the number now shown, along with two
// callbacks: one empties the screen, the other opens the number it is given.
void TFrmPazarYeri::Gez(int yon)
{
    belgeGezin(
        yon, PazarYeriBelgesiService(*Dm).numaralar(), Edthareketno->text(),
        [this] {
            mtSatis->clear();
            modGec(QStringLiteral("Bos"));
        },
        [this](qint64 no) {
            {
                // BtnEkleClick ends by moving the focus to EdtcariNo, which can fire
                // editingFinished on the field being left. AutoEdit keeps those handlers from
                // starting a load or a check of their own; it is lowered again before KayitOku,
                // which raises it itself.
                QScopedValueRollback<bool> s(AutoEdit, true);
                BtnEkleClick();
            }
            KayitOku(no);
        });
}

// In add mode, a typed number opens the document that has it. For a number that does not exist,
// KayitOku puts the next free one in the field.
void TFrmPazarYeri::EdthareketnoExit()
{
    // Also the brake against loading twice: once a document has opened, the state is no longer
    // Ekle and a further call does nothing.
    if (AutoEdit || !Dm || glbDurum != Ekle)
        return;
    if (const std::optional<qint64> no = yazilanBelgeNo(Edthareketno->text()))
        KayitOku(*no);
}

void TFrmPazarYeri::EdthareketnoButtonClick()
{
    if (glbDurum != Ekle)
        return;
    const QString ad = objectName() + QStringLiteral(".Edthareketno");
    if (!arabulKayitli(*Dm, ad, PazarYeriBelgesiService(*Dm).numaraAramaSql(), QStringLiteral("HareketNo"),
                       QStringLiteral("50,50,100,150,150,150,150,150"), Edthareketno->text().trimmed()))
        return;
    {
        QScopedValueRollback<bool> s(AutoEdit, true);
        Edthareketno->setText(Dm->gvListeleReturn1);
    }
    // Leaving the number field may already fire its editingFinished and load the document. The
    // call below covers the case where it did not, and returns at once where it did.
    EdtcariNo->setFocus();
    EdthareketnoExit();
}

// Checks the customer code and takes over its name and default currency. False means that the code
// was refused; an empty field, another state or a running fill count as fine.
bool TFrmPazarYeri::EdtcariNoExit()
{
    if (AutoEdit || !Dm || glbDurum != Ekle)
        return true;
    const QString cari = EdtcariNo->text().trimmed();
    if (cari.isEmpty())
        return true;
    const QString unvan = Dm->GetCariUnvanList(cari);
    // a code typed by hand is taken only within the account rights
    const QString kosul = Dm->CariYetkim.trimmed().isEmpty() ? Dm->GetCariKartFiltre(QStringLiteral("kartno"))
                                                             : Dm->CariYetkim;
    // Two conditions: the code has a name, and v_carihesaplar returns a row for it under the
    // user's rights condition. The query selects a constant, so isValid() simply tells whether
    // there was a row.
    const bool yetkili =
        !unvan.isEmpty()
        && Dm->DbBaglanti
               .scalar(QStringLiteral("select first 1 1 from v_carihesaplar where kartno=:k and %1").arg(kosul),
                       {{QStringLiteral("k"), cari}})
               .isValid();
    if (!cariAdiniYaz(EdtcariNo, EdtcariUnvan, yetkili, unvan))
        return false;
    const QString pb = Dm->GetCariDefaultPBList(cari).trimmed();
    const int i = chb_ParaBirimi->findText(pb);
    // A default currency missing from the list changes nothing. A known one goes to the box and to
    // every line, so the document and its lines stay in the same currency.
    if (i >= 0) {
        chb_ParaBirimi->setCurrentIndex(i);
        for (int r = 0; r < mtSatis->rowCount(); ++r)
            mtSatis->setValue(r, QStringLiteral("ParaBirimi"), pb);
    }
    return true;
}

void TFrmPazarYeri::EdtcariNoButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // Uses the same rights condition as EdtcariNoExit, so an account offered here also meets the
    // rights test made after the choice.
    QString sql = QStringLiteral("Select KartNo, Unvan, Yetkili, Adres, iL, Semt, mstip From v_carihesaplar "
                                 "Where Aktif=1 and %1")
                      .arg(Dm->CariYetkim.trimmed().isEmpty() ? Dm->GetCariKartFiltre(QStringLiteral("kartno"))
                                                              : Dm->CariYetkim);
    // With this setting on, only accounts whose number begins with M are listed.
    if (Dm->FLGFTRSADECEMUSTERIYEVERILSIN == 1)
        sql += QStringLiteral(" and KartNo like 'M%'");
    const QString ad = objectName() + QStringLiteral(".EdtcariNo");
    if (!arabulKayitli(*Dm, ad, sql, QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120,50"),
                       EdtcariNo->text().trimmed()))
        return;
    EdtcariNo->setText(Dm->gvListeleReturn1);
    // Setting the text from code does not fire editingFinished, so the check, the name and the
    // currency have to be started by hand.
    EdtcariNoExit();
}

// An empty depot passes. A code for which KartYetkiVarMi does not give 1 is refused with a
// message, and the focus returns to the field.
bool TFrmPazarYeri::EdtDepoNoExit()
{
    if (AutoEdit || !Dm || glbDurum != Ekle)
        return true;
    const QString depo = EdtDepoNo->text().trimmed();
    if (depo.isEmpty())
        return true;
    if (Dm->GetDepoUnvanList(depo) == QLatin1String("Kayıt Yok")
        || Dm->KartYetkiVarMi(Dm->glbKullaniciAdi, QStringLiteral("DEPO"), depo) != 1) {
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        EdtDepoNo->setFocus();
        return false;
    }
    return true;
}

void TFrmPazarYeri::EdtDepoNoButtonClick()
{
    if (glbDurum != Ekle)
        return;
    const QString ad = objectName() + QStringLiteral(".EdtDepoNo");
    // Lists active depots only, cut down further by the user's depot filter; the chosen code still
    // goes through EdtDepoNoExit.
    if (arabulKayitli(*Dm, ad, QStringLiteral("Select DepoKod, Unvan From sss_kr_depo Where flgAktif=1 and %1")
                          .arg(Dm->GetDepoKartFiltre(QStringLiteral("DepoKod"))),
                      QStringLiteral("DepoKod"), QStringLiteral("60,120"), EdtDepoNo->text().trimmed())) {
        EdtDepoNo->setText(Dm->gvListeleReturn1);
        EdtDepoNoExit();
    }
}

// Asks the database again instead of relying on the link KayitOku stored, since an invoice may
// have been made since the document was loaded. A number field that does not hold a number gives
// 0, meaning no invoice.
void TFrmPazarYeri::FaturaKayitliMi()
{
    bool ok = false;
    const qint64 no = Edthareketno->text().trimmed().toLongLong(&ok);
    Link_FaturaSistemNo = ok ? PazarYeriBelgesiService(*Dm).faturaKayitliMi(no) : 0;
}

// Deletes the document shown, after passing in turn the right to delete, a fresh look for an
// invoice, the Gozat state, the absence of receipts, a confirmation and a reason. Each step can
// end it without a change.
void TFrmPazarYeri::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    FaturaKayitliMi();
    if (glbDurum != Gozat)
        return;
    if (Link_FaturaSistemNo > 0) {
        Dialogs::showMessage(kSatisFaturaliSilme);
        return;
    }
    // A single receipt of any of the five kinds, cash, card, cheque, note or transfer, is enough
    // to refuse the deletion.
    if (NakitHareketNo > 0 || !KKIslemNo.isEmpty() || CekBordroNo > 0 || SenetBordroNo > 0 || HavaleHareketNo > 0) {
        Dialogs::showMessage(kSatisTahsilatliSilme);
        return;
    }
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    const std::optional<PazarYeriNeden> neden = TFPazarYeriSilmeNedeni::sor(this);
    // Closing the reason dialog without a choice cancels the deletion, although the question
    // before it was answered with yes.
    if (!neden)
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    // DegisiklikNo is the change number taken when the document was loaded, not one read now. When
    // the deletion does not succeed the document stays on the screen; it is emptied only after
    // success.
    if (!kayitYap<PazarYeriRed>([&] { PazarYeriBelgesiService(*Dm).sil(no, DegisiklikNo, *neden); }, {},
                                [&] { mtSatis->sort(QStringLiteral("SiraNo")); }))
        return;
    mtSatis->clear();
    modGec(QStringLiteral("Bos"));
}

void TFrmPazarYeri::yenidenOku()
{
    // Saved first, because BtnEkleClick overwrites the number field with the next free number.
    Hn = Edthareketno->text().trimmed().toLongLong();
    {
        QScopedValueRollback<bool> s(AutoEdit, true);
        BtnEkleClick();
    }
    KayitOku(Hn);
}

void TFrmPazarYeri::BtnFaturaClick()
{
    FaturaKayitliMi();
    if (glbDurum != Gozat)
        return;
    // The link decides right, screen and presets together. With link 55 it is right 161200 and
    // TFrmSerbestFatura opened on number 55; with link 0 it is right 162200 and TFrmSSSFatura
    // started with the customer of this document.
    const bool kayitli = Link_FaturaSistemNo > 0;
    const int hak = kayitli ? 161200 : 162200;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, hak)) {
        Dialogs::showMessage(QStringLiteral("Fatura Satış Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const QString sinif = kayitli ? QStringLiteral("TFrmSerbestFatura") : QStringLiteral("TFrmSSSFatura");
    // If that screen is already open, no second one is created and only the document is read
    // again.
    if (!Screens::instance(sinif)) {
        QWidget* w = Screens::create(sinif, nullptr);
        if (!w) {
            Dialogs::showMessage(Screens::notAvailableText(kayitli ? QStringLiteral("SERBEST FATURA")
                                                                   : QStringLiteral("STOK FATURA")));
            return;
        }
        // The screen is created without a parent, so it has to be deleted here; the guard does so
        // even when an exception comes out of exec().
        const auto sil = qScopeGuard([w] { delete w; });
        // The class of the screen is not known here, so its presets go in as properties by name.
        // They have to be set before exec(), which returns only when the screen closes.
        w->setProperty("Fatura_Tip", QStringLiteral("PazarYeri"));
        if (kayitli) {
            w->setProperty("Tip", QStringLiteral("PY"));
            w->setProperty("TipHesapNo", QStringLiteral("Satis_Hesap_No"));
            w->setProperty("DefaultSistemNo", QString::number(Link_FaturaSistemNo));
        } else {
            w->setProperty("DefaultCariNo", EdtcariNo->text().trimmed());
            w->setProperty("TipHesapNo", QStringLiteral("SatisHesapNo"));
            w->setProperty("windowTitle", QStringLiteral("STOK FATURA"));
        }
        menuSession().glbFaturaHareketTip = QStringLiteral("PY");
        setFormTag(w, hak);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->exec();
    }
    // the invoice link may have changed there
    yenidenOku();
}

void TFrmPazarYeri::BtnHavaleClick()
{
    if (glbDurum != Gozat)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 172410)) {
        Dialogs::showMessage(QStringLiteral("Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    bool kayitli = false;
    // Without receipts there is nothing to ask and a new transfer is opened. Otherwise the user
    // chooses, and an answer without a value cancels.
    if (m_tahsilat.var()) {
        const std::optional<bool> kayitliMi = kayitliTahsilatSorusu();
        if (!kayitliMi)
            return;
        // Wanting the recorded receipt is not enough: if it holds no transfer number there is none
        // to open, and a new transfer is started.
        kayitli = *kayitliMi && HavaleHareketNo > 0;
    }
    QWidget* w = Screens::create(QStringLiteral("TFrmBankaEftTahsil"), nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("BANKA HAVALE (TAHSIL)")));
        return;
    }
    {
        // The guard sits in a block of its own so that the transfer screen is gone before
        // yenidenOku loads the document.
        const auto sil = qScopeGuard([w] { delete w; });
        KasaOnAyar a;
        // The document number is handed over in both cases. A recorded transfer is then found by
        // its own number, while a new one starts with the customer and currency of the document.
        a.SatisHesapNo = Edthareketno->text().trimmed();
        if (kayitli) {
            a.DefaultHareketNo = QString::number(HavaleHareketNo);
        } else {
            a.DefaultCariNo = EdtcariNo->text().trimmed();
            a.DefaultPB = chb_ParaBirimi->currentText();
            a.DurumTip = QStringLiteral("Satis");
        }
        a.oc = true;
        // create() returns a plain QWidget, so the presets can go only to a screen that also
        // implements KasaBelgesiArayuz.
        if (auto* k = dynamic_cast<KasaBelgesiArayuz*>(w))
            k->onAyarla(a);
        setFormTag(w, 172410);
        if (QWidget* satis = w->findChild<QWidget*>(QStringLiteral("EdtSatis")))
            satis->setVisible(kayitli);
        // Puts the cursor in the amount column, where the screen has a grid with such a column.
        if (auto* g = w->findChild<GridView*>())
            if (GridColumn* c = g->columnByName(QStringLiteral("dbgTVTutar")))
                g->setCurrentCell(g->currentRow(), c);
        // the account's balance in the document currency up to its date; a failing query is
        // an error, never a balance of 0
        tahsilatEkraniniAc(w, EdtcariNo->text().trimmed(), fmt::strToDate(DTarih->text()), chb_ParaBirimi->currentText(),
                           {lb_TL->text(), lb_USD->text(), lb_EUR->text()});
    }
    yenidenOku();
}

// Builds the sales slip from what is on the screen: header, lines, rates and receipts. KayitOku
// must have filled them, hence the Gozat condition.
void TFrmPazarYeri::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    PazarYeriFoyVerisi v;
    v.hareketNo = Edthareketno->text().trimmed().toLongLong();
    v.cariNo = EdtcariNo->text().trimmed();
    v.cariUnvan = EdtcariUnvan->text();
    v.paraBirimi = chb_ParaBirimi->currentText();
    v.tarih = QDate::fromString(DTarih->text(), kBelgeTarihBicimi);
    v.kurlar = kurlar();
    // The three sums are formed anew from the lines, because the labels hold formatted text and
    // are blank when a rate is missing.
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        v.tutar += mtSatis->value(r, QStringLiteral("Tutar")).toDouble();
        v.kdvTutar += mtSatis->value(r, QStringLiteral("KdvTutar")).toDouble();
        v.topTutar += mtSatis->value(r, QStringLiteral("TopTutar")).toDouble();
    }
    v.faturali = Link_FaturaSistemNo > 0;
    v.tahsilatlar = m_tahsilat;
    auto o = std::make_unique<TFOnizleme>(this);
    try {
        pazarYeriFoyHazirla(*Dm, v, *o);
    } catch (const Abort&) {
        // Listed ahead of the general handler so that a cancel passes on and is not reported as a
        // slip that could not be prepared.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("%1 nolu belgenin satış föyü hazırlanamadı.").arg(v.hareketNo), e);
        return;
    }
    pazarYeriFoyGosterici()(*o);
    // Mailing comes after the preview and exports the same prepared report, so the recipient gets
    // what was shown.
    if (chbMail->isChecked())
        foyuMaille(*o);
}

void TFrmPazarYeri::btn1Click()
{
    satisFoyuDuzenle(this);
}

void TFrmPazarYeri::chbMailClick()
{
    cbMailTur->setEnabled(chbMail->isChecked());
}

void TFrmPazarYeri::foyuMaille(TFOnizleme& o)
{
    if (!Dialogs::askYesNo(QStringLiteral("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"), QStringLiteral("Uyarı")))
        return;
    // The customer's stored address is only a suggestion; the user can change it before sending.
    const QString oneri = Dm->CariMail(EdtcariNo->text().trimmed(), QStringLiteral("Mail"));
    const std::optional<QString> yazilan = Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"), oneri);
    if (!yazilan)
        return;
    const QString adres = yazilan->trimmed();
    // Accepts exactly one address: text, one @, and a domain with a dot. Spaces, commas and
    // semicolons are excluded, so a list of several addresses is refused.
    static const QRegularExpression kMail(QStringLiteral("^[^@\\s,;]+@[^@\\s,;]+\\.[^@\\s,;]+$"));
    if (!kMail.match(adres).hasMatch()) {
        Dialogs::showMessage(QStringLiteral("'%1' geçerli bir mail adresi değil; mail gönderilmedi.").arg(adres));
        return;
    }
    // the slip prepared for the preview, under a name no other print uses; removed once sent
    const QString klasor = !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
    // Document 1234 gives a name such as "SatisFoy-1234-1a2b3c4d": the last part is the first 8
    // digits of a fresh id, so a second mailing of the same document gets another file.
    const QString ad = QStringLiteral("SatisFoy-%1-%2")
                           .arg(Edthareketno->text().trimmed(), QUuid::createUuid().toString(QUuid::Id128).left(8));
    QString dosya = QDir(klasor).filePath(ad + QStringLiteral(".pdf"));
    // Index 1 is "Excel" in the list built by the constructor; any other index means Pdf. For
    // Excel the path is the one exportXlsx returns, so that this file gets attached.
    if (cbMailTur->currentIndex() == 1)
        dosya = o.frxReport1.exportXlsx(QDir(klasor).filePath(ad + QStringLiteral(".xlsx")));
    else
        o.frxReport1.exportPdf(dosya);
    o.MailGonder(QStringLiteral("SatisFoy"), adres, QStringLiteral("SatisFoy"), dosya,
                 int(Edthareketno->text().trimmed().toLongLong()));
}

void TFrmPazarYeri::BtnCikisClick()
{
    // Only a document being added has entries to lose, so the other states close without a
    // question.
    if (glbDurum == Ekle
        && Dialogs::messageDlg(QStringLiteral("İşlemler İptal Edilecek.Devam etmek istiyor musunuz?"),
                               DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
               != DlgButton::Yes)
        return;
    close();
}

void TFrmPazarYeri::BtnEvrakEkleClick()
{
    // Papers are attached by document number, so a stored document has to be on the screen.
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text(), QStringLiteral("PAZARYERİ"), kBolum);
}

} // namespace talvo
