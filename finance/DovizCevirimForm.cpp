/*
 * Screen logic for entering, browsing, changing and deleting one currency conversion; reading,
 * checking and writing go through DovizCevirimService. The mode in glbDurum (Bos, Ekle, Gozat,
 * Degistir) decides what a handler may do, and m_yukluNo holds the number of the loaded document,
 * 0 when there is none. Rates go from the form's IslemKur fields into the table mt, and
 * mtAfterPost reads them there to work out target amount, parity and TL label, so KurlariDoldur
 * has to run before it. AutoEdit is on while code fills the fields and silences the handlers that
 * would recalculate or look up. A save collects the fields with belge(), hands them to the service
 * and reloads the result through goster.
 */
#include "finance/DovizCevirimForm.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/BelgeDamgasi.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/OzelDovizCevirim.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Ties the registration in registerDovizCevirimScreens to the setInstance call in FormShow; both
// must use the same text.
const QString kSinif = QStringLiteral("TFDovizCevirim");
const QString kBolum = QStringLiteral("DovizCevirim");

// The time is cut to the minute but keeps a seconds part, because belge() parses the field as
// HH:mm:ss: 14:05:37 becomes 14:05:00.
QString saatMetni()
{
    return TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

} // namespace

// Builds the controls from code, then the rate table and its grid, and connects the signals last,
// so no handler can run while a control pointer is still null.
TFDovizCevirim::TFDovizCevirim(QWidget* parent) : TFBaseHareket(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FDovizCevirim"));
    setWindowTitle(QStringLiteral("DOVIZ CEVIRIM"));
    Tag = kDovizCevirimFormNo;

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    auto* g = new QGridLayout(ust);
    const auto etiket = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, ust), r, c); };
    // The handler is captured by value because the button calls it long after this constructor's
    // locals are gone.
    const auto elips = [this](QLineEdit* e, void (TFDovizCevirim::*handler)()) { aramaDugmesi(e, [this, handler] { (this->*handler)(); }); };

    EdtHareketNo = belgeEdit(ust, "EdtHareketNo");
    elips(EdtHareketNo, &TFDovizCevirim::EdtHareketNoButtonClick);
    DTarih = tarihEdit(ust, "DTarih");
    DSaat = saatEdit(ust, "DSaat");
    Tarih = tarihEdit(ust, "Tarih");
    EdtAciklama = belgeEdit(ust, "EdtAciklama");
    cb_Drm = belgeListe(ust, "cb_Drm", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

    // the source and the target side, alike but for their names: the portfolio, its title,
    // the amount and its currency, laid out over two rows from `satir`
    const auto taraf = [&](const char* ad, int satir, void (TFDovizCevirim::*ara)(), QLineEdit*& portfoy,
                           QLineEdit*& unvan, QLineEdit*& tutar, QComboBox*& pb) {
        // Joins prefix, side and suffix into the control's name: "Edt", "Kaynak" and "Portfoy"
        // give EdtKaynakPortfoy. hesapAra builds its lookup name from the control's object name,
        // so a renamed control also changes that.
        const auto adi = [ad](const char* on, const char* son) { return QByteArray(on) + ad + son; };
        portfoy = belgeEdit(ust, adi("Edt", "Portfoy").constData(), 1);
        // Ten required digits in groups of 3, 2 and 5, as in 100.01.00001. With a mask set, Qt
        // holds back editingFinished until the mask is filled, so leaving the field looks up a
        // title for a complete number only. Text read from the edit keeps the dots even if nothing
        // was typed.
        portfoy->setInputMask(QStringLiteral("999.99.99999;_"));
        elips(portfoy, ara);
        unvan = belgeEdit(ust, adi("Edt", "PortfoyUnvan").constData());
        unvan->setEnabled(false);
        tutar = belgeEdit(ust, adi("Edt", "Tutar").constData());
        tutar->setAlignment(Qt::AlignRight);
        pb = belgeListe(ust, adi("Cb", "PB").constData(), paraBirimleri());
        etiket(QString::fromLatin1(ad) + QStringLiteral(" Portföy"), satir, 0);
        g->addWidget(portfoy, satir, 1);
        g->addWidget(unvan, satir, 2, 1, 2);
        etiket(QStringLiteral("Tutar"), satir + 1, 0);
        g->addWidget(tutar, satir + 1, 1);
        etiket(QStringLiteral("ParaBirimi"), satir + 1, 2);
        g->addWidget(pb, satir + 1, 3);
    };
    // Each side takes two grid rows: the source rows 2 and 3, the target rows 4 and 5. The
    // pointers go in by reference, so the call fills the members themselves.
    taraf("Kaynak", 2, &TFDovizCevirim::EdtKaynakPortfoyButtonClick, EdtKaynakPortfoy, EdtKaynakPortfoyUnvan,
          EdtKaynakTutar, CbKaynakPB);
    taraf("Hedef", 4, &TFDovizCevirim::EdtHedefPortfoyButtonClick, EdtHedefPortfoy, EdtHedefPortfoyUnvan,
          EdtHedefTutar, CbHedefPB);

    lb_YasalTutar = new QLabel(ust);
    lb_YasalTutar->setObjectName(QStringLiteral("lb_YasalTutar"));
    lb_YasalTutar->setStyleSheet(QStringLiteral("color: red;"));
    lb_parite = new QLabel(ust);
    lb_parite->setObjectName(QStringLiteral("lb_parite"));
    BtnIslemKuru = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKuru->setObjectName(QStringLiteral("BtnIslemKuru"));
    setTag(BtnIslemKuru, 1);   // usable in every mode

    etiket(QStringLiteral("HareketNo"), 0, 0);
    g->addWidget(EdtHareketNo, 0, 1);
    etiket(QStringLiteral("Tarih"), 0, 2);
    g->addWidget(Tarih, 0, 3);
    g->addWidget(DTarih, 0, 4);
    g->addWidget(DSaat, 0, 5);
    etiket(QStringLiteral("Açıklama"), 1, 0);
    g->addWidget(EdtAciklama, 1, 1, 1, 3);
    etiket(QStringLiteral("Drm"), 1, 4);
    g->addWidget(cb_Drm, 1, 5);
    // Row 5 is the amount row of the target side (4 + 1), which puts the TL label next to the
    // target currency.
    g->addWidget(lb_YasalTutar, 5, 4, 1, 2);
    etiket(QStringLiteral("PARİTE"), 6, 0);
    g->addWidget(lb_parite, 6, 1);
    etiket(QStringLiteral("(HEDEF/KAYNAK)"), 6, 2);
    g->addWidget(BtnIslemKuru, 6, 5);
    root->addWidget(ust);
    // KurlariDoldur appends its rows by position, so the order of these three fields must match
    // the order of values there.
    mt->addField(QStringLiteral("ParaBirimi"));
    mt->addField(QStringLiteral("Kur"), QMetaType(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    auto* kurlar = new QGroupBox(QStringLiteral("KURLAR"), cxGroupBox2);
    auto* kl = new QVBoxLayout(kurlar);
    dbgKurlar = new GridView(kurlar, QStringLiteral("dbgKurlar"));
    // Both columns are read-only: rates change through the conversion date or the rate dialog, not
    // by typing in the grid.
    dbgKurlar->addColumn(QStringLiteral("dbgKurlarParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 60)
        ->setReadOnly(true);
    dbgKurlar->addColumn(QStringLiteral("dbgKurlarKur"), QStringLiteral("Kur"), QStringLiteral("Kur"), 100)->setReadOnly(true);
    dbgKurlar->setTable(mt);
    kl->addWidget(dbgKurlar);
    root->addWidget(kurlar, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    gezinmeyiBagla([this](int yon) { Gez(yon); });
    connectGuarded(BtnIslemKuru, &QPushButton::clicked, this, [this] { BtnIslemKuruClick(); });
    connectGuarded(Tarih, &QLineEdit::editingFinished, this, [this] { TarihExit(); });
    connectGuarded(EdtHareketNo, &QLineEdit::editingFinished, this, [this] { EdtHareketNoExit(); });
    connectGuarded(EdtKaynakPortfoy, &QLineEdit::editingFinished, this, [this] { EdtKaynakPortfoyExit(); });
    connectGuarded(EdtHedefPortfoy, &QLineEdit::editingFinished, this, [this] { EdtHedefPortfoyExit(); });
    // a chosen currency recomputes, as the list closing up does
    connectGuarded(CbKaynakPB, &QComboBox::activated, this, [this] { mtAfterPost(); });
    // Qt emits activated for a choice made by the user only, so the currencies set from code in
    // BtnEkleClick and KayitOku start no recalculation.
    connectGuarded(CbHedefPB, &QComboBox::activated, this, [this] { mtAfterPost(); });
}

// The table and the grid are both child objects that Qt deletes after this body. Detaching the
// table first means the grid never points to a deleted one, whichever goes first.
TFDovizCevirim::~TFDovizCevirim()
{
    dbgKurlar->setTable(nullptr);
}

void TFDovizCevirim::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    // the captions stand two blanks off their fields (once, however often the form is shown)
    for (QLabel* l : findChildren<QLabel*>())
        if (l != lb_parite && l != lb_YasalTutar && !l->text().isEmpty() && l->parent() != groupmenu
            && l->parent() != dxStatusBar1 && !l->text().startsWith(QStringLiteral("  ")))
            l->setText(QStringLiteral("  ") + l->text());
    // Today's rates are taken before the grid is filled, since KurlariDoldur only copies what the
    // form's rate fields hold at that moment. Without a data module the rates stay as they are.
    if (Dm)
        kurlariAl(TDm::GetSqlDate());
    KurlariDoldur();
    kurIzgarasiniKilitle();
}

void TFDovizCevirim::kurlariAl(const QDate& tarih)
{
    // each rate on its own: a declined question leaves that one 0 (the save refuses it),
    // never 1, and the others are still taken
    const IslemKurlari k = gununKurlari(tarih);
    islemKurlariniYaz(k.usd, k.eur, k.gbp);
}

// Rebuilds the four rows from the form's rates, with SiraNo running 1 to 4. It must be called
// after every change of those rates: mtAfterPost reads the table, while belge() reads the rate
// fields, and the two would otherwise differ.
void TFDovizCevirim::KurlariDoldur()
{
    mt->beginUpdate();
    mt->clear();
    // TL is fixed at 1. This order is for display and differs from the USD, EUR, GBP order in
    // which islemKurlariniYaz takes its arguments.
    const std::pair<const char*, double> satirlar[] = {
        {"TL", 1.0}, {"EUR", IslemKurEur}, {"USD", IslemKurUsd}, {"GBP", IslemKurGbp}};
    int sira = 0;
    for (const auto& [pb, kur] : satirlar)
        mt->appendRow(QVariantList{QString::fromLatin1(pb), kur, ++sira});
    mt->endUpdate();
}

// Each durumaGec in this class is followed by a call to this, so the grid stays enabled but closed
// to editing in whatever mode comes next. An empty table is refilled, because a currency without a
// row would count as rate 0.
void TFDovizCevirim::kurIzgarasiniKilitle()
{
    dbgKurlar->setEditable(false);
    dbgKurlar->setInsertAllowed(false);
    dbgKurlar->setDeleteAllowed(false);
    dbgKurlar->setEnabled(true);
    if (mt->rowCount() == 0)
        KurlariDoldur();
}

// Reads an amount edit; `tutulan` is the unrounded value behind the shown text. With 33.3367 held
// and shown rounded to 33.34, untouched text returns 33.3367, while a typed 33.40 returns 33.4.
// Empty text is 0.
double TFDovizCevirim::tutar(const QLineEdit* e, double tutulan) const
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return 0;
    // the edit shows a computed amount at two decimals; unchanged, the full amount counts
    if (t == fmt::formatFloat(bicim::kIkiHane, tutulan))
        return tutulan;
    // Text that is no number raises ConvertError; mtAfterPost and BtnKaydetClick catch it and show
    // a message.
    return fmt::parseAmount(t);
}

QDate TFDovizCevirim::tarihOku(const QLineEdit* e) const
{
    return QDate::fromString(e->text().trimmed(), kBelgeTarihBicimi);
}

// Recalculates the target side from source amount, currencies and grid rates. It works in add and
// change mode only, so a document being browsed keeps its stored figures.
void TFDovizCevirim::mtAfterPost()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const auto kur = [this](const QString& pb) {
        if (pb == QLatin1String("TL"))
            return 1.0;
        // A currency without a row gives rate 0 rather than 1, so a missing rate does not pass for
        // parity with TL.
        const int r = mt->locate(QStringLiteral("ParaBirimi"), pb);
        return r < 0 ? 0.0 : mt->value(r, QStringLiteral("Kur")).toDouble();
    };
    double kaynak = 0;
    try {
        // On a bad number the method leaves before touching target, parity or label, so the
        // previous results stay on screen.
        kaynak = tutar(EdtKaynakTutar, 0);
    } catch (const ConvertError&) {
        Dialogs::showMessage(QStringLiteral("Kaynak tutar geçerli bir sayı değil: ") + EdtKaynakTutar->text());
        EdtKaynakTutar->setFocus();
        return;
    }
    const DovizCevirimHesabi h =
        DovizCevirimService::hesapla(kaynak, CbHedefPB->currentText(), kur(CbKaynakPB->currentText()), kur(CbHedefPB->currentText()));
    gParite = h.parite;
    // The unrounded target is kept together with its two-decimal text; tutar() compares the two to
    // tell whether the user has overwritten it.
    m_hedefTutar = h.hedefTutar;
    EdtHedefTutar->setText(fmt::formatFloat(bicim::kIkiHane, h.hedefTutar));
    lb_parite->setText(fmt::floatToStr(h.parite));
    lb_YasalTutar->setText(h.yasalTutar);
}

// Starts a blank conversion. goster also uses it as the reset before a load; AutoEdit is then on
// and the closing mtAfterPost returns at once.
void TFDovizCevirim::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    m_yukluNo = 0;
    m_hedefTutar = 0;
    // Identity, voucher link and change number are emptied, so a new document takes over nothing
    // from the one shown before.
    GuidStr.clear();
    Link_OnMhsFisNo.clear();
    DegisiklikNo = 0;
    EdtHareketNo->setReadOnly(false);
    // This number is for display: belge() passes m_yukluNo, which is 0 here, and the service draws
    // the real number during the save.
    if (Dm)
        EdtHareketNo->setText(Dm->HareketNoOku(QStringLiteral("DovizCevirimHareketNo")));
    const QString bugun = TDm::GetSqlDate().toString(kBelgeTarihBicimi);
    Tarih->setText(bugun);
    DTarih->setText(bugun);
    DSaat->setText(saatMetni());
    cb_Drm->setCurrentIndex(0);
    CbKaynakPB->setCurrentText(QStringLiteral("TL"));
    CbHedefPB->setCurrentText(QStringLiteral("TL"));
    lb_parite->clear();
    lb_YasalTutar->clear();
    KurlariDoldur();
    kurIzgarasiniKilitle();
    mtAfterPost();
}

// Fills the form from a stored document and ends in browse mode. If the number does not exist, it
// switches to add mode and returns false without touching the fields.
bool TFDovizCevirim::KayitOku(qint64 no)
{
    std::optional<DovizCevirimBelgesi> okunan = DovizCevirimService(*Dm).oku(no);
    if (!okunan) {
        DurumDegistir(QStringLiteral("Ekle"));
        return false;
    }
    const DovizCevirimBelgesi& b = *okunan;
    {
        // Keeps the exit handlers and mtAfterPost quiet while the fields are half filled. The
        // rollback restores the earlier value even if a call in the block throws.
        QScopedValueRollback<bool> sessiz(AutoEdit, true);
        EdtHareketNo->setText(QString::number(b.hareketNo));
        EdtKaynakPortfoy->setText(b.kaynakHesap);
        EdtKaynakPortfoyUnvan->setText(Dm->GetHesapPlani(b.kaynakHesap));
        EdtHedefPortfoy->setText(b.hedefHesap);
        EdtHedefPortfoyUnvan->setText(Dm->GetHesapPlani(b.hedefHesap));
        EdtAciklama->setText(b.aciklama);
        Tarih->setText(b.tarih.toString(kBelgeTarihBicimi));
        DTarih->setText(b.dTarih.toString(kBelgeTarihBicimi));
        DSaat->setText(b.dSaat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
        damgayiOku(*this, b);
        // A stored value that is not in the list gives index -1, so the box shows nothing instead
        // of a wrong choice; the same holds for the two currencies below.
        cb_Drm->setCurrentIndex(cb_Drm->findText(b.drm));
        m_hedefTutar = b.hedefTutar;
        EdtKaynakTutar->setText(fmt::formatFloat(bicim::kIkiHane, b.tutar));
        EdtHedefTutar->setText(fmt::formatFloat(bicim::kIkiHane, b.hedefTutar));
        CbKaynakPB->setCurrentIndex(CbKaynakPB->findText(b.kaynakPb));
        CbHedefPB->setCurrentIndex(CbHedefPB->findText(b.hedefPb));
        // The document's own rates replace those on the form, and the grid is rebuilt from them,
        // so a later change starts from the rates it was saved with.
        islemKurlariniYaz(b.kurlar.usd, b.kurlar.eur, b.kurlar.gbp);
        KurlariDoldur();
    }
    // shown as stored: parity and TL label from the stored rates, the target as saved
    const auto kur = [&](const QString& pb) { return cevrim::bilinenParaBirimi(pb) ? cevrim::kur(b.kurlar, pb) : 0.0; };
    // Only parity and label are taken from this result. The target in the edit remains the stored
    // one, which may have been typed by hand and differ from the calculated amount.
    const DovizCevirimHesabi h = DovizCevirimService::hesapla(b.tutar, b.hedefPb, kur(b.kaynakPb), kur(b.hedefPb));
    gParite = h.parite;
    lb_parite->setText(fmt::floatToStr(h.parite));
    lb_YasalTutar->setText(b.hedefPb == QLatin1String("TL")
                               ? fmt::formatFloat(bicim::kIkiHane, b.hedefTutar) + QStringLiteral(" TL")
                               : h.yasalTutar);
    durumaGec(QStringLiteral("Gozat"));
    kurIzgarasiniKilitle();
    // Set last, so the number counts as loaded only after everything else has succeeded; changing
    // and deleting both rely on it.
    m_yukluNo = b.hareketNo;
    return true;
}

// Passing through add mode first clears what the previous document left behind. If the document
// has been deleted in the meantime, KayitOku fails and the form stays in add mode with m_yukluNo
// at 0.
void TFDovizCevirim::goster(qint64 no)
{
    {
        QScopedValueRollback<bool> sessiz(AutoEdit, true);
        BtnEkleClick();
    }
    KayitOku(no);
}

// The number list is read again for each move, so documents added or deleted since the last one
// are taken into account.
void TFDovizCevirim::Gez(int yon)
{
    belgeGezin(yon, DovizCevirimService(*Dm).numaralar(), EdtHareketNo->text(), [this] { bosalt(); },
               [this](qint64 no) { goster(no); });
}

void TFDovizCevirim::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const QDate tarih = tarihOku(DTarih);
    // The limit uses the document date, not the conversion date, and counts days in both
    // directions. With a limit of 30, a document 29 days away can be changed and one 30 days away
    // cannot; 0 turns the check off.
    if (Dm->FlgEntegreGun != 0 && tarih.isValid() && qAbs(tarih.daysTo(TDm::GetSqlDate())) >= Dm->FlgEntegreGun) {
        Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        return;
    }
    durumaGec(QStringLiteral("Degistir"));
    kurIzgarasiniKilitle();
    // the loaded document is the one changed: its number cannot be typed or looked up
    EdtHareketNo->setReadOnly(true);
    EdtHareketNo->setText(QString::number(m_yukluNo));
    // A changed document gets the time of the change, while its date stays as loaded.
    DSaat->setText(saatMetni());
}

// Collects the fields without checking them: a date that cannot be read becomes an invalid QDate,
// and a bad amount throws ConvertError. The number comes from m_yukluNo and not from the edit, so
// a typed number never decides which record is written.
DovizCevirimBelgesi TFDovizCevirim::belge() const
{
    DovizCevirimBelgesi b;
    b.hareketNo = m_yukluNo;
    damgayiYaz(*this, b);
    b.kaynakHesap = EdtKaynakPortfoy->text();
    b.hedefHesap = EdtHedefPortfoy->text();
    b.tarih = tarihOku(Tarih);
    b.dTarih = tarihOku(DTarih);
    b.dSaat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    b.tutar = tutar(EdtKaynakTutar, 0);
    // The held value goes in so that an untouched target is saved with its full decimals; the
    // source amount has none and is taken as shown.
    b.hedefTutar = tutar(EdtHedefTutar, m_hedefTutar);
    b.kaynakPb = CbKaynakPB->currentText();
    b.hedefPb = CbHedefPB->currentText();
    b.drm = cb_Drm->currentText();
    b.aciklama = EdtAciklama->text();
    // Filled by position, so the order must follow the members of IslemKurlari and not the rows of
    // the grid.
    b.kurlar = {IslemKurUsd, IslemKurEur, IslemKurGbp};
    return b;
}

void TFDovizCevirim::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Taken from the mode before the base handler and the service run; it decides between a new
    // record and a change of the loaded one.
    const bool yeni = glbDurum == Ekle;
    TFBaseHareket::BtnKaydetClick();
    Dm->ReConn_to_DB();
    DovizCevirimBelgesi b;
    try {
        b = belge();
    } catch (const ConvertError& e) {
        Dialogs::showMessage(QStringLiteral("Tutar geçerli bir sayı değil. ") + e.message());
        return;
    }
    // The service gets `b` by reference and its return value is not used, so the reload below
    // depends on b.hareketNo holding the number of the saved document. After a refusal the form
    // keeps the entries, and the focus goes to the control named in the exception.
    if (!kayitYap<DovizCevirimRed>([&] { DovizCevirimService(*Dm).kaydet(b, yeni); },
                                   [&](const DovizCevirimRed& r) { odakla(r.alan()); }))
        return;
    // the document is committed: only the reload and the settings are left
    goster(b.hareketNo);
    // Runs after the reload, so the remembered accounts and Drm are those of the stored document.
    guarded([&] {
        IniFile ini(formsIniPath());
        ini.writeString(kBolum, QStringLiteral("KaynakPortfoyNo"), EdtKaynakPortfoy->text());
        ini.writeString(kBolum, QStringLiteral("HedefPortfoyNo"), EdtHedefPortfoy->text());
        ini.writeString(kBolum, QStringLiteral("Drm"), cb_Drm->currentText());
    });
}

void TFDovizCevirim::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    // Only a document loaded and shown in browse mode can be deleted; in change mode the edits
    // must be saved or given up first.
    if (glbDurum != Gozat || m_yukluNo <= 0)
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    // The change number from loading goes along, so the service can claim the document as it was
    // shown. If the deletion fails, the form stays on the document.
    if (!kayitYap([&] { DovizCevirimService(*Dm).sil(m_yukluNo, DegisiklikNo); }))
        return;
    bosalt();
}

void TFDovizCevirim::BtnVazgecClick()
{
    bosalt();
}

// Setting m_yukluNo to 0 is what blocks a later delete; the two labels are cleared here by hand.
void TFDovizCevirim::bosalt()
{
    m_yukluNo = 0;
    durumaGec(QStringLiteral("Bos"));
    kurIzgarasiniKilitle();
    lb_parite->clear();
    lb_YasalTutar->clear();
}

void TFDovizCevirim::BtnCikisClick()
{
    close();
}

void TFDovizCevirim::BtnIslemKuruClick()
{
    // The form passes itself both as the parent window and as the holder of the rates to be
    // edited.
    const bool onay = TFIslemKuruTanimla::ac(QStringLiteral("DovizCevirim"), this, this) == QDialog::Accepted;
    // The grid is refilled whatever the answer, but amounts are recalculated only after
    // acceptance. In browse mode mtAfterPost returns at once, so the stored amounts stay.
    KurlariDoldur();
    if (onay)
        mtAfterPost();
}

void TFDovizCevirim::TarihExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QString metin = Tarih->text();
    // An untouched date field may still contain its dots; without them nothing is left, and the
    // rates stay as they are.
    if (QString(metin).remove(u'.').trimmed().isEmpty())
        return;
    const QDate tarih = tarihOku(Tarih);
    if (!tarih.isValid()) {
        Dialogs::showMessage(QStringLiteral("Geçerli bir tarih giriniz: ") + metin);
        Tarih->setFocus();
        return;
    }
    // A new conversion date brings the rates of that day, replacing any set through the rate
    // dialog.
    kurlariAl(tarih);
    // shown equals stored: the grid and the target follow the new rates at once
    KurlariDoldur();
    mtAfterPost();
}

// Typing the number of an existing document in add mode opens it. An unknown number does nothing,
// since the service assigns the number of a new document.
void TFDovizCevirim::EdtHareketNoExit()
{
    if (AutoEdit || glbDurum != Ekle)
        return;
    const QString t = EdtHareketNo->text().trimmed();
    if (t.isEmpty())
        return;
    bool ok = false;
    const qint64 no = t.toLongLong(&ok);
    if (!ok || no <= 0) {
        Dialogs::showMessage(QStringLiteral("\"%1\" geçerli bir belge numarası değil; numara bir tam sayı olmalıdır.").arg(t));
        return;
    }
    // The document is looked up before goster is called, because goster resets the form first and
    // an unknown number would wipe what has been entered.
    if (DovizCevirimService(*Dm).oku(no))
        goster(no);
}

void TFDovizCevirim::hesapAdi(QLineEdit* hesap, QLineEdit* ad)
{
    if (AutoEdit || !Dm)
        return;
    ad->setText(Dm->GetHesapPlani(hesap->text().trimmed()));
}

void TFDovizCevirim::EdtKaynakPortfoyExit()
{
    hesapAdi(EdtKaynakPortfoy, EdtKaynakPortfoyUnvan);
}

void TFDovizCevirim::EdtHedefPortfoyExit()
{
    hesapAdi(EdtHedefPortfoy, EdtHedefPortfoyUnvan);
}

// Account lookup shared by both sides, limited to add and change mode. The query offers active
// rows with flgalt=1 and leaves out numbers beginning with 120 or 320.
void TFDovizCevirim::hesapAra(QLineEdit* hesap)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Includes the field's name, so source and target each have their own lookup, for example
    // FDovizCevirim.EdtKaynakPortfoy.
    const QString ad = objectName() + QLatin1Char('.') + hesap->objectName();
    if (!arabulKayitli(*Dm, ad,
                       QStringLiteral("Select hesapno, Unvan From om_kr_hesapplani Where flgalt=1 and aktif=1 and "
                                      "hesapno not like '120%' and hesapno not like '320%'"),
                       QStringLiteral("hesapno"), QStringLiteral("60,120"),
                       aramaMetni(hesap)))
        return;
    // Setting text from code does not emit editingFinished, so the matching exit handler is called
    // by hand to fetch the account title.
    hesap->setText(Dm->gvListeleReturn1);
    if (hesap == EdtKaynakPortfoy)
        EdtKaynakPortfoyExit();
    else
        EdtHedefPortfoyExit();
    hesap->setFocus();
}

void TFDovizCevirim::EdtKaynakPortfoyButtonClick()
{
    hesapAra(EdtKaynakPortfoy);
}

void TFDovizCevirim::EdtHedefPortfoyButtonClick()
{
    hesapAra(EdtHedefPortfoy);
}

void TFDovizCevirim::EdtHareketNoButtonClick()
{
    // change mode keeps the loaded document: no other number is chosen there
    if (glbDurum != Ekle)
        return;
    if (!araYaz(EdtHareketNo,
                QStringLiteral("Select hareketno, borchesapno, alacakhesapno, tarih From om_hr_dovizcevirim"),
                QStringLiteral("hareketno"), QStringLiteral("10,50,50,10"), EdtHareketNo->text().trimmed()))
        return;
    // Called directly for the same reason: the chosen number would otherwise stay in the edit
    // without its document being loaded.
    EdtHareketNoExit();
    EdtHareketNo->setFocus();
}

void registerDovizCevirimScreens()
{
    Screens::add<TFDovizCevirim>(kSinif);
    Screens::add<TFOzelDovizCevirim>(QStringLiteral("TFOzelDovizCevirim"));
}

} // namespace talvo
