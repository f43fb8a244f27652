/*
 * The entry form for card collections: it collects the fields and the instalment plan, hands them
 * to KkCekimService and shows stored collections. It moves between three modes, Bos, Ekle and
 * Gozat. Ekle allows searching, planning and saving; KayitOku fills the form from the database and
 * ends in Gozat, from where a collection can be printed. A save goes from the grid's table through
 * belge() to kaydet and is then read back under its new number. The instalments live in mt, which
 * the grid edits, so an open cell must be posted before mt is read or cleared.
 */
#include "finance/KkCekimForm.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/BelgeDamgasi.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {
// The one key for this screen: its registration, its current instance and its receipt type are all
// looked up by it.
const QString kSinif = QStringLiteral("TFrmKkCekim");
const QString kGrid = QStringLiteral("KKTaksit");
} // namespace

// Builds the widgets first and connects the signals last, so filling the lists doesn't run
// handlers on a half-built form.
TFrmKkCekim::TFrmKkCekim(QWidget* parent) : TFBaseHareket(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmKkCekim"));
    setWindowTitle(QStringLiteral("KK CEKIM"));
    Tag = kKkCekimFormNo;
    BtnDegistir->hide();   // a stored collection is deleted and entered again

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    auto* g = new QGridLayout(ust);
    // Ties a search button on the field to a member function of this form.
    const auto elips = [this](QLineEdit* e, void (TFrmKkCekim::*handler)()) { aramaDugmesi(e, [this, handler] { (this->*handler)(); }); };
    int satir = 0;
    // Places one labelled row and moves satir on; the optional third widget shares the row.
    const auto yer = [&](const QString& etiket, QWidget* w, QWidget* ad = nullptr) {
        g->addWidget(new QLabel(etiket, ust), satir, 0);
        g->addWidget(w, satir, 1);
        if (ad)
            g->addWidget(ad, satir, 2);
        ++satir;
    };
    // The names passed to the widgets are the ones kontrol puts into its refusals; renaming one
    // side alone breaks the match.
    Edthareketno = belgeEdit(ust, "Edthareketno");
    elips(Edthareketno, &TFrmKkCekim::EdthareketnoButtonClick);
    EdtCariNo = belgeEdit(ust, "EdtCariNo");
    elips(EdtCariNo, &TFrmKkCekim::EdtCariNoButtonClick);
    EdtcariUnvan = belgeEdit(ust, "EdtcariUnvan");
    EdtcariUnvan->setEnabled(false);
    EdtPosNo = belgeEdit(ust, "EdtPosNo");
    elips(EdtPosNo, &TFrmKkCekim::EdtPosNoButtonClick);
    EdtPortfoyNo = belgeEdit(ust, "EdtPortfoyNo");
    elips(EdtPortfoyNo, &TFrmKkCekim::EdtPortfoyNoButtonClick);
    EdtPortfoyUnvan = belgeEdit(ust, "EdtPortfoyUnvan");
    EdtPortfoyUnvan->setEnabled(false);
    EdtTahsilHesapNo = belgeEdit(ust, "EdtTahsilHesapNo");
    elips(EdtTahsilHesapNo, &TFrmKkCekim::EdtTahsilHesapNoButtonClick);
    EdttahsilHesapUnvan = belgeEdit(ust, "EdttahsilHesapUnvan");
    EdttahsilHesapUnvan->setEnabled(false);
    EdtAciklama = belgeEdit(ust, "EdtAciklama");
    DTarih = tarihEdit(ust, "DTarih");
    const QStringList paralar{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    CbParaBirimi = belgeListe(ust, "CbParaBirimi", paralar);
    // The position in this list is the value that gets stored (0, 1, 2), so entries may be added
    // at the end but not reordered. The same holds for EdtTip, whose index becomes ht.
    Cbkarsiliksiz = belgeListe(ust, "Cbkarsiliksiz",
                               {QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"), QStringLiteral("Teminat")});
    CbCariPb = belgeListe(ust, "CbCariPb", paralar);
    EdtTip = belgeListe(ust, "EdtTip", {QStringLiteral("SERBEST"), QStringLiteral("SATIŞA DAİR")});
    EdtSatisNo = belgeEdit(ust, "EdtSatisNo");
    EdtSatisNo->hide();
    // Unlike the two lists above, this one is stored by its text, not by its position.
    cb_Drm = belgeListe(ust, "cb_Drm", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    BtnTaksitSihirbazi = new QPushButton(QStringLiteral("Taksit Sihirbazı"), ust);
    BtnTaksitSihirbazi->setObjectName(QStringLiteral("BtnTaksitSihirbazi"));
    BtnIslemKur = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKur->setObjectName(QStringLiteral("BtnIslemKur"));

    yer(QStringLiteral("Kk İşlem No"), Edthareketno);
    yer(QStringLiteral("Cari No"), EdtCariNo, EdtcariUnvan);
    yer(QStringLiteral("Pos No"), EdtPosNo);
    yer(QStringLiteral("Portföy No"), EdtPortfoyNo, EdtPortfoyUnvan);
    yer(QStringLiteral("Tahsil Hesap No"), EdtTahsilHesapNo, EdttahsilHesapUnvan);
    yer(QStringLiteral("Açıklama"), EdtAciklama);
    yer(QStringLiteral("Tarih"), DTarih);
    yer(QStringLiteral("Para Birimi"), CbParaBirimi);
    yer(QStringLiteral("Cari / Karşılıksız"), Cbkarsiliksiz);
    yer(QStringLiteral("Cari Pb"), CbCariPb);
    yer(QStringLiteral("Tip"), EdtTip, EdtSatisNo);
    yer(QStringLiteral("DRM"), cb_Drm);
    g->addWidget(BtnTaksitSihirbazi, satir, 0);
    g->addWidget(BtnIslemKur, satir++, 1);
    bakiyeEtiketleri = bakiyeEtiketleriYap(ust, "lbGBP");
    // Four labels to a row: label 5 lands in the second row, column 1.
    for (int i = 0; i < bakiyeEtiketleri.size(); ++i)
        g->addWidget(bakiyeEtiketleri.at(i), satir + i / 4, i % 4);
    root->addWidget(ust);
    mt->addField(QStringLiteral("TaksitNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Link_CariHareketNo"));
    KKTaksit = new GridView(cxGroupBox2, QStringLiteral("KKTaksit"));
    // Numbers come from the wizard or from the new-row defaults, not from typing.
    KKTaksit->addColumn(QStringLiteral("KKTaksitTaksitNo"), QStringLiteral("TaksitNo"), QStringLiteral("TaksitNo"), 60)
        ->setReadOnly(true);
    KKTaksit->addColumn(QStringLiteral("KKTaksitVade"), QStringLiteral("Vade"), QStringLiteral("Vade"), 100);
    tutarSutunu(KKTaksit->addColumn(QStringLiteral("KKTaksitTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 100));
    KKTaksit->addColumn(QStringLiteral("KKTaksitLink_CariHareketNo"), QStringLiteral("Link_CariHareketNo"),
                        QStringLiteral("Link"), 50)
        ->setVisible(false);
    KKTaksit->setTable(mt);
    // A row added by hand continues the numbering: with two rows in the table it gets number 3.
    // Vade has no default, so kontrol refuses the plan until a date is entered.
    KKTaksit->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("TaksitNo"), mt->rowCount() + 1},
                           {QStringLiteral("Tutar"), 0.0},
                           {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")}};
    });
    root->addWidget(KKTaksit, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    gezinmeyiBagla([this](int yon) { Gez(yon); });
    // editingFinished is sent when the user leaves a field, not when code calls setText. Code that
    // fills a field therefore has to call the matching Exit method itself, as FormShow and
    // KayitOku do.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(EdtPosNo, &QLineEdit::editingFinished, this, [this] { EdtPosNoExit(); });
    connectGuarded(EdtPortfoyNo, &QLineEdit::editingFinished, this, [this] { EdtPortfoyNoExit(); });
    connectGuarded(EdtTahsilHesapNo, &QLineEdit::editingFinished, this, [this] { EdtTahsilHesapNoExit(); });
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    connectGuarded(EdtTip, &QComboBox::currentIndexChanged, this, [this] { EdtTipChange(); });
    connectGuarded(BtnTaksitSihirbazi, &QPushButton::clicked, this, [this] { BtnTaksitSihirbaziClick(); });
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    pmYazdir = makbuzMenusu(
        this, BtnYazdir, QStringLiteral("Matbu"), [this] { BtnYazdirClick(); }, [this] { Matbu1Click(); },
        [this] { Serbest1Click(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    // QLineEdit has no double-click signal, so the click is caught in eventFilter.
    EdtCariNo->installEventFilter(this);
    modaGore();
    izgaraDuzeni(KKTaksit, kGrid);
}

// The double click isn't swallowed here: the base class still sees the event and decides whether
// it goes on to the field.
bool TFrmKkCekim::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtCariNo && e->type() == QEvent::MouseButtonDblClick)
        guarded([this] { EdtCariNoDblClick(); });
    return TFBaseHareket::eventFilter(o, e);
}

TFrmKkCekim::~TFrmKkCekim()
{
    // The grid and the table are both freed later by the base destructors. Detaching them while
    // both are alive keeps the grid from reaching for a table that has gone first.
    KKTaksit->setTable(nullptr);
}

// Has to follow each durumaGec call, since it reads the mode just set. BtnDegistir is hidden again
// each time, so it stays hidden whatever the mode change does to the buttons.
void TFrmKkCekim::modaGore()
{
    // browse mode shows the stored plan and rates: only a new collection changes them
    BtnTaksitSihirbazi->setEnabled(glbDurum == Ekle);
    BtnIslemKur->setEnabled(glbDurum == Ekle);
    BtnDegistir->hide();
}

// The form can open in two prepared ways: on a given collection number, or as a new collection for
// a given account. The number wins if both are set; with neither, the form stays as the base class
// shows it.
void TFrmKkCekim::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    onAyar = ozelliklerleTamamla(onAyar, *this);
    const KasaOnAyar a = onAyar;
    // The new mode has to be entered first, because EdthareketnoExit loads nothing outside Ekle.
    // If the number is found, the stored rates replace the current ones written here; if not, the
    // form is left as a new collection.
    if (!a.DefaultHareketNo.isEmpty()) {
        BtnEkleClick();
        Edthareketno->setText(a.DefaultHareketNo.trimmed());
        islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
        EdthareketnoExit();
    } else if (!a.DefaultCariNo.isEmpty()) {
        if (!ekleBaslat())
            return;
        EdtCariNo->setText(a.DefaultCariNo);
        // Fills the name and the account's own currency. The collection's currency comes from the
        // caller next, and an unknown one gives index -1, an empty choice that kontrol refuses.
        EdtCariNoExit();
        CbParaBirimi->setCurrentIndex(CbParaBirimi->findText(a.DefaultPB.trimmed()));
        satisaBagla(EdtTip, EdtSatisNo, a);
        islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    }
}

void TFrmKkCekim::FormClose()
{
    TFBaseHareket::FormClose();
    // Clears the registered pointer so that nobody is handed a closed form.
    Screens::setInstance(kSinif, nullptr);
}

// Returns to the empty mode. postRow ends a cell edit before its row disappears; its result
// doesn't matter here, as the rows are dropped anyway.
void TFrmKkCekim::bosalt()
{
    KKTaksit->postRow();
    mt->clear();
    durumaGec(QStringLiteral("Bos"));
    EdtSatisNo->hide();
    modaGore();
}

// Starts a new collection and resets what the last loaded one left behind: keys, links, change
// number and previous account.
void TFrmKkCekim::BtnEkleClick()
{
    KKTaksit->postRow();
    mt->clear();
    durumaGec(QStringLiteral("Ekle"));
    for (QLineEdit* ad : {EdtcariUnvan, EdtPortfoyUnvan, EdttahsilHesapUnvan})
        ad->setReadOnly(true);
    GuidStr.clear();
    Link_OnMhsFisNo = Link_CariHareketNolar = QStringLiteral("0");
    DegisiklikNo = 0;
    OncekiCariNo.clear();
    OncekiCariHareket.clear();
    // The number shown is a proposal. kaydet draws its own from the same counter, so the stored
    // one can be higher if someone else saved in between.
    const QString no = Dm->HareketNoOku(QStringLiteral("KKIslemNo"));
    Edthareketno->setText(no);
    EdtAciklama->setText(no + kKkEki);
    DTarih->setText(TDm::GetSqlDate().toString(kBelgeTarihBicimi));
    for (QComboBox* c : {CbParaBirimi, Cbkarsiliksiz, CbCariPb, EdtTip, cb_Drm})
        c->setCurrentIndex(0);
    // Hidden explicitly, because setCurrentIndex(0) sends no signal when the index is already 0,
    // and EdtTipChange then doesn't run.
    EdtSatisNo->hide();
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    modaGore();
    EdtPosNo->setFocus();
}

void TFrmKkCekim::BtnVazgecClick()
{
    bosalt();
}

// Takes a snapshot of the screen without judging it; trimming and checks are left to kontrol.
KkCekimBelgesi TFrmKkCekim::belge() const
{
    KkCekimBelgesi b;
    b.islemNo = Edthareketno->text().trimmed().toLongLong();
    b.id = GuidStr;
    b.cariNo = EdtCariNo->text();
    b.posNo = EdtPosNo->text();
    b.portfoyNo = EdtPortfoyNo->text();
    b.tahsilHesapNo = EdtTahsilHesapNo->text();
    b.aciklama = EdtAciklama->text();
    b.tarihMetni = DTarih->text();
    // Text that doesn't fit the format gives an invalid date; tarihMetni keeps what was typed for
    // the message.
    b.tarih = QDate::fromString(b.tarihMetni, kBelgeTarihBicimi);
    b.paraBirimi = CbParaBirimi->currentText();
    // An empty choice is passed on as -1 and refused by kontrol. For ht below, -1 is raised to 0,
    // which means no sale.
    b.karsiliksiz = Cbkarsiliksiz->currentIndex();
    b.cariPb = CbCariPb->currentText();
    b.ht = qMax(0, EdtTip->currentIndex());
    b.satisNo = EdtSatisNo->text();
    b.drm = cb_Drm->currentText();
    islemKurlari(b.kurUsd, b.kurEur, b.kurGbp);
    for (int r = 0; r < mt->rowCount(); ++r)
        b.taksitler.append({mt->value(r, QStringLiteral("TaksitNo")).toInt(), mt->value(r, QStringLiteral("Vade")).toDate(),
                            mt->value(r, QStringLiteral("Tutar")).toDouble()});
    return b;
}

// Saves new collections only. The order counts: right and mode first, then the connection, then
// the open grid row, and the fields are read last.
void TFrmKkCekim::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    if (glbDurum != Ekle)
        return;
    TFBaseHareket::BtnKaydetClick();
    Dm->ReConn_to_DB();
    // belge() reads mt, not the grid, so a cell still being edited must be posted first; if the
    // row isn't accepted, nothing is saved.
    if (!KKTaksit->postRow())
        return;
    KkCekimBelgesi b = belge();
    // On a refusal the form stays as it is, so the user can correct it and save again.
    if (!kasaKaydi(*this, [&] { KkCekimService(*Dm).kaydet(b); }))
        return;
    // Uses the number kaydet wrote into b, not the one on screen: if 57 was proposed but taken
    // meanwhile, 58 is stored and 58 is loaded.
    kayitSonrasiOku(b.islemNo, [&] { KayitOku(b.islemNo); });
}

// Passes the change number held by the form to sil, which claims the collection with it before
// deleting.
void TFrmKkCekim::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    // Set by sil when the ledger row is still live although the delete went through. The
    // collection is gone by then, so the user is warned and the form is emptied all the same.
    bool kaldi = false;
    if (!kayitYap([&] { kaldi = KkCekimService(*Dm).sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo); }))
        return;
    if (kaldi)
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    bosalt();
}

// Shows a stored collection and switches to Gozat. If it doesn't exist or its device is hidden
// from the user, the form gets a fresh proposal for the number, keeps its other fields and its
// mode, and false is returned.
bool TFrmKkCekim::KayitOku(qint64 no)
{
    KkCekimService servis(*Dm);
    const std::optional<KkCekimBelgesi> okunan = servis.oku(no);
    if (!okunan) {
        Edthareketno->setText(Dm->HareketNoOku(QStringLiteral("KKIslemNo")));
        EdtCariNo->setFocus();
        return false;
    }
    const KkCekimBelgesi& b = *okunan;
    KKTaksit->postRow();
    mt->clear();
    Edthareketno->setText(QString::number(b.islemNo));
    EdtCariNo->setText(b.cariNo);
    // Sets the account's name, but also its present default currency; the stored currency must be
    // written after this call, as it is below.
    EdtCariNoExit();
    OncekiCariNo = b.cariNo;
    EdtPosNo->setText(b.posNo);
    // The accounts are taken from the collection itself. Calling EdtPosNoExit here would replace
    // them with those the device has now.
    EdtPortfoyNo->setText(b.portfoyNo);
    EdtPortfoyUnvan->setText(Dm->GetHesapPlani(b.portfoyNo));
    EdtTahsilHesapNo->setText(b.tahsilHesapNo);
    EdttahsilHesapUnvan->setText(b.tahsilHesapNo.isEmpty() ? QString() : Dm->GetHesapPlani(b.tahsilHesapNo));
    EdtAciklama->setText(b.aciklama);
    DTarih->setText(b.tarih.toString(kBelgeTarihBicimi));
    CbParaBirimi->setCurrentIndex(CbParaBirimi->findText(b.paraBirimi));
    Cbkarsiliksiz->setCurrentIndex(b.karsiliksiz);
    CbCariPb->setCurrentIndex(CbCariPb->findText(b.cariPb));
    EdtTip->setCurrentIndex(b.ht == 1 ? 1 : 0);
    cb_Drm->setCurrentIndex(cb_Drm->findText(b.drm));
    EdtSatisNo->setText(b.satisNo);
    // Called directly because the index may not have changed, in which case no signal came.
    EdtTipChange();
    damgayiOku(*this, b);
    Link_CariHareketNolar = b.linkCariHareketNo;
    // The rates of the collection, not today's, so the screen shows what the amounts were
    // converted with.
    islemKurlariniYaz(b.kurUsd, b.kurEur, b.kurGbp);
    OncekiCariHareket.clear();
    mt->beginUpdate();
    for (const Taksit& t : b.taksitler) {
        mt->appendRow(QVariantMap{{QStringLiteral("TaksitNo"), t.taksitNo},
                                  {QStringLiteral("Vade"), t.vade},
                                  {QStringLiteral("Tutar"), t.tutar},
                                  {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")}});
        // One "0," per instalment: three instalments give "0,0,0,".
        OncekiCariHareket += QStringLiteral("0,");
    }
    mt->endUpdate();
    // The mode changes after the fields are filled, and modaGore then locks the wizard and the
    // rates.
    durumaGec(QStringLiteral("Gozat"));
    modaGore();
    // an approved delete request opens this one collection to a user without the right
    if (!BtnSil->isEnabled()
        && Dm->IstekKontrol(Dm->glbKullaniciAdi, QStringLiteral("Kredi Kartı Çekim"), QString::number(b.islemNo)) == 2)
        istekOnayi(2);
    return true;
}

// The list of numbers is read anew for each step, so collections added or deleted by others are
// taken into account. A SatisHesapNo given at opening keeps the browsing within that sale.
void TFrmKkCekim::Gez(int yon)
{
    belgeGezin(yon, KkCekimService(*Dm).numaralar(onAyar.SatisHesapNo), Edthareketno->text(), [this] { bosalt(); },
               [this](qint64 no) { KayitOku(no); });
}

// In a new collection, typing a number opens the stored one. Leaving the field with the proposed
// number finds nothing yet, so KayitOku refreshes the proposal and moves the focus to the account.
void TFrmKkCekim::EdthareketnoExit()
{
    if (glbDurum != Ekle || !Dm)
        return;
    if (const std::optional<qint64> no = yazilanBelgeNo(Edthareketno->text()))
        KayitOku(*no);
}

// The account's default currency is preferred, then the one the form was opened with. If neither
// is in the list, the choice becomes empty and kontrol asks for it when a ledger account is saved.
void TFrmKkCekim::EdtCariNoExit()
{
    const QString cari = EdtCariNo->text().trimmed();
    if (cari.isEmpty() || !Dm)
        return;
    EdtcariUnvan->setText(Dm->GetCariUnvanList(cari));
    const QString pb = Dm->GetCariDefaultPBList(cari).trimmed();
    CbCariPb->setCurrentIndex(CbCariPb->findText(pb.isEmpty() ? onAyar.DefaultPB.trimmed() : pb));
}

// Works on a stored collection only. The number checked as a right is also handed to the opened
// screen as its Tag, so the two must stay equal.
void TFrmKkCekim::EdtCariNoDblClick()
{
    if (glbDurum != Gozat)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184100)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    Screens::runAction(QStringLiteral("OzelCariEkraniAc"),
                       {{QStringLiteral("CariNo"), EdtCariNo->text().trimmed()}, {QStringLiteral("Tag"), 184100}});
}

// Each run takes both accounts from the device and overwrites any chosen by hand. An unknown
// device clears them along with their names, so nothing of a device entered before is left.
void TFrmKkCekim::EdtPosNoExit()
{
    if (!Dm)
        return;
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select portfoyno, tahsilhesapno From om_kr_kkcihaztanim Where kartno=:kartno"));
    q.bind(QStringLiteral("kartno"), EdtPosNo->text().trimmed()).exec();
    const bool var = q.next();
    const QString portfoy = var ? q.value(0).toString().trimmed() : QString();
    const QString tahsil = var ? q.value(1).toString().trimmed() : QString();
    EdtPortfoyNo->setText(portfoy);
    EdtPortfoyUnvan->setText(portfoy.isEmpty() ? QString() : Dm->GetHesapPlani(portfoy));
    EdtTahsilHesapNo->setText(tahsil);
    EdttahsilHesapUnvan->setText(tahsil.isEmpty() ? QString() : Dm->GetHesapPlani(tahsil));
}

void TFrmKkCekim::EdtPortfoyNoExit()
{
    if (Dm && !EdtPortfoyNo->text().trimmed().isEmpty())
        EdtPortfoyUnvan->setText(Dm->GetHesapPlani(EdtPortfoyNo->text().trimmed()));
}

void TFrmKkCekim::EdtTahsilHesapNoExit()
{
    if (Dm && !EdtTahsilHesapNo->text().trimmed().isEmpty())
        EdttahsilHesapUnvan->setText(Dm->GetHesapPlani(EdtTahsilHesapNo->text().trimmed()));
}

// Only shows or hides the field; its text stays and still reaches belge(), but kontrol and kaydet
// ignore it unless ht is 1.
void TFrmKkCekim::EdtTipChange()
{
    EdtSatisNo->setVisible(EdtTip->currentIndex() == 1);
}

// A new collection follows the rates of its date. An unreadable date leaves the rates as they
// were, and kontrol refuses it on saving.
void TFrmKkCekim::DTarihExit()
{
    if (glbDurum != Ekle || !Dm)
        return;
    const QDate tarih = QDate::fromString(DTarih->text(), kBelgeTarihBicimi);
    if (!tarih.isValid())
        return;
    const IslemKurlari k = gununKurlari(tarih);
    islemKurlariniYaz(k.usd, k.eur, k.gbp);
}

// Replaces the whole plan, including rows added by hand, but only once the wizard has been
// accepted; cancelling leaves the rows untouched.
void TFrmKkCekim::BtnTaksitSihirbaziClick()
{
    if (glbDurum != Ekle)
        return;
    TFrmTaksitSihirbazi s(this);
    // The proposed due date is the server date plus the device's vadegun: 30 there proposes a date
    // 30 days ahead. Without a known device it is today.
    s.DVade->setText(TDm::GetSqlDate().addDays(KkCekimService(*Dm).KKVade(EdtPosNo->text())).toString(kBelgeTarihBicimi));
    s.EdtTaksitAdet->setText(QStringLiteral("1"));
    if (!s.goster())
        return;
    KKTaksit->postRow();
    mt->clear();
    mt->beginUpdate();
    for (const Taksit& t : taksitPlani(s.SihirbazVade, s.SihirbazAdet, s.SihirbazTutar))
        mt->appendRow(QVariantMap{{QStringLiteral("TaksitNo"), t.taksitNo},
                                  {QStringLiteral("Vade"), t.vade},
                                  {QStringLiteral("Tutar"), t.tutar},
                                  {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")}});
    mt->endUpdate();
}

void TFrmKkCekim::BtnIslemKurClick()
{
    if (glbDurum == Ekle)
        TFIslemKuruTanimla::ac(QStringLiteral("KkCekim"), this, this);
}

// Shared by the search buttons, and active in a new collection only. sonuc names the result column
// that goes into the field, and genislik gives one width per column of the query, so a column
// added to the SQL needs a width too.
void TFrmKkCekim::ara(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
                      const std::function<void()>& sonra)
{
    if (glbDurum != Ekle)
        return;
    // The field is filled by code, so sonra runs the Exit method that leaving the field would have
    // run. It is skipped if nothing was picked.
    if (araYaz(alan, sql, sonuc, genislik, aramaMetni(alan)))
        sonra();
    // Comes last, because an Exit method can move the focus elsewhere, as a failed KayitOku does.
    alan->setFocus();
}

// A pick loads the stored collection through EdthareketnoExit, which takes the form from Ekle to
// Gozat. The eight widths match the eight columns of numaraAramaSql.
void TFrmKkCekim::EdthareketnoButtonClick()
{
    ara(Edthareketno, KkCekimService(*Dm).numaraAramaSql(), QStringLiteral("IslemNo"),
        QStringLiteral("50,50,100,150,150,150,150,150"), [this] { EdthareketnoExit(); });
}

void TFrmKkCekim::EdtCariNoButtonClick()
{
    ara(EdtCariNo, KkCekimService(*Dm).cariAramaSql(), QStringLiteral("kartno"), QStringLiteral("60,120"),
        [this] { EdtCariNoExit(); });
}

// A pick also brings in the device's two accounts through EdtPosNoExit, replacing what stood
// there.
void TFrmKkCekim::EdtPosNoButtonClick()
{
    ara(EdtPosNo, KkCekimService(*Dm).posAramaSql(), QStringLiteral("kartno"), QStringLiteral("60,120"),
        [this] { EdtPosNoExit(); });
}

void TFrmKkCekim::EdtPortfoyNoButtonClick()
{
    ara(EdtPortfoyNo, KkCekimService(*Dm).portfoyAramaSql(), QStringLiteral("hesapno"), QStringLiteral("60,120"),
        [this] { EdtPortfoyNoExit(); });
}

void TFrmKkCekim::EdtTahsilHesapNoButtonClick()
{
    ara(EdtTahsilHesapNo, KkCekimService(*Dm).tahsilAramaSql(), QStringLiteral("hesapno"), QStringLiteral("60,120"),
        [this] { EdtTahsilHesapNoExit(); });
}

// Collects the receipt from the screen instead of the database; the print methods call it in Gozat
// only, when the screen shows a stored collection. Each instalment becomes one line with the same
// account and its own amount and due date.
MakbuzVerisi TFrmKkCekim::makbuzVerisi() const
{
    MakbuzVerisi v = makbuzBasi(Edthareketno, DTarih, CbParaBirimi, cb_Drm, *this);
    v.cariNo = EdtCariNo->text().trimmed();
    v.cariUnvan = EdtcariUnvan->text();
    v.cariPb = CbCariPb->currentText();
    v.basliklar = {EdtcariUnvan->text(), EdtPortfoyUnvan->text(), EdttahsilHesapUnvan->text()};
    for (int r = 0; r < mt->rowCount(); ++r)
        v.satirlar.append({v.cariNo, v.cariUnvan, v.cariPb, mt->value(r, QStringLiteral("Tutar")).toDouble(),
                           mt->value(r, QStringLiteral("Vade")).toDate()});
    return v;
}

// Does nothing for a collection that isn't stored yet. Serbest1Click differs only in the flag
// passed to makbuzYazdir.
void TFrmKkCekim::BtnYazdirClick()
{
    if (glbDurum == Gozat)
        makbuzYazdir(*Dm, *makbuzTuru(kSinif), makbuzVerisi(), true, this);
}

void TFrmKkCekim::Serbest1Click()
{
    if (glbDurum == Gozat)
        makbuzYazdir(*Dm, *makbuzTuru(kSinif), makbuzVerisi(), false, this);
}

// Has no mode check, because it opens the design without any receipt data.
void TFrmKkCekim::btn1Click()
{
    makbuzTasarimAc(*Dm, *makbuzTuru(kSinif), false, this);
}

// Stores a factory, so a form is built only when the screen is asked for; the parent given then
// owns it.
void registerKkCekimScreens()
{
    Screens::add(kSinif, [](QWidget* parent) { return new TFrmKkCekim(parent); });
}

} // namespace talvo
