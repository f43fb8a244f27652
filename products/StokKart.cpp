// The stock card: kind set-up, the code fields, save, delete, navigation and load.
#include "products/StokKart.h"

#include "core/BelgeGezinti.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/Settings.h"
#include "products/BarkodNumaralama.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace talvo {

namespace {

constexpr int kFormNo = 151500;
const QString kHata = QStringLiteral("Kayıt Tamamlanamadı!");
const QString kBaslik = QStringLiteral("Uyarı Mesajı");

// Names a widget and hands it back at its own type, so that creation, naming and assignment to a
// member fit in one expression.
template <class W>
W* adli(W* w, const QString& ad)
{
    w->setObjectName(ad);
    return w;
}

// Selects a stored text. One that is missing from the list is appended first, so a card still
// shows a value that its kind no longer offers. An empty text selects an empty entry if the list
// has one, and otherwise leaves the combo without a selection.
void secCombo(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    if (i >= 0) {
        c->setCurrentIndex(i);
    } else if (!text.isEmpty()) {
        c->addItem(text);
        c->setCurrentIndex(c->count() - 1);
    } else {
        c->setCurrentIndex(-1);
    }
}

// Refills the list but keeps the choice. The current text has to be read before clear() drops it;
// if the new list lacks it, findText gives -1 and the combo ends up with nothing selected.
void listeDoldur(QComboBox* c, const QStringList& items)
{
    const QString simdi = c->currentText();
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(c->findText(simdi));
}

// A masked date or time that holds only its separators counts as empty.
bool bos(const QLineEdit* e)
{
    // With an input mask, text() leaves out the blanks but keeps the separators: an untouched date
    // reads ".." and an untouched time "::", so isEmpty() alone would take them as filled. One
    // typed digit is enough to count as not empty.
    QString t = e->text();
    t.remove(u'.').remove(u':').remove(u'/');
    return t.trimmed().isEmpty();
}

// Zero becomes an empty field, so on the form a price of 0 and no price look the same.
QString sayiYaz(double v)
{
    return v == 0 ? QString() : fmt::floatToStr(v);
}

// Asks with Yes and No. Any result other than Yes counts as a refusal, so callers may go on to
// delete when this is true.
bool sor(const QString& soru)
{
    return Dialogs::messageDlg(soru, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}, kBaslik) == DlgButton::Yes;
}

} // namespace

// Both services are built on *Dm before the body runs, so the global Dm has to exist before a card
// form is created.
TFStokKart::TFStokKart(QWidget* parent) : TFBaseHareket(parent), m_servis(*Dm), m_kioks(*Dm)
{
    setObjectName(QStringLiteral("FStokKart"));
    setWindowTitle(QStringLiteral("STOKKART"));
    Tag = kFormNo;
    resize(820, 560);
    // The widget pointers are null until kur() has run, so it has to come before the connections
    // below.
    kur();

    // activated comes from the user's own pick and not from setCurrentIndex. Code that selects a
    // kind itself, as BtnEkleClick and goster do, therefore has to call the handler too.
    connectGuarded(cbCinsKod, &QComboBox::activated, this, [this] { cbCinsKodPropertiesCloseUp(); });
    connectGuarded(edtModelKod, &QLineEdit::editingFinished, this, [this] { edtModelKodExit(); });
    connectGuarded(EdtModelUnvan, &QLineEdit::editingFinished, this, [this] { EdtModelUnvanExit(); });
    connectGuarded(EdtStokKod, &QLineEdit::editingFinished, this, [this] { EdtStokKodExit(); });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    connectGuarded(BtnResim, &QToolButton::clicked, this, [this] { EdtResimPropertiesButtonClick(); });
    // The navigation hands over a plain number that is cast to Yon, so the order Ilk, Onceki,
    // Sonraki, Son (0 to 3) is part of the contract with gezinmeyiBagla. Reordering the enum would
    // swap the buttons' directions.
    gezinmeyiBagla([this](int yon) { Gez(static_cast<Yon>(yon)); });
    connectGuarded(BtnBarkod, &QToolButton::clicked, this, [this] {
        if (glbDurum == Gozat)
            Screens::showModal(QStringLiteral("TFRBarkodYazdirFromModelKart"), this, QStringLiteral("Barkod Yazdır"));
    });
    connectGuarded(BtnModelKodAra, &QToolButton::clicked, this, [this] {
        if (glbDurum != Ekle)
            return;
        // The list narrows to the chosen kind, or shows the models of all kinds while none is
        // chosen. The arg() call belongs to the second text alone, since the first has no
        // placeholder.
        const QString sql = CinsKod.isEmpty()
                                ? QStringLiteral("select modelkod as ModelKod, unvan as ModelUnvan from sss_kr_modelkart")
                                : QStringLiteral("select modelkod as ModelKod, unvan as ModelUnvan from sss_kr_modelkart "
                                                 "where cinskod = %1")
                                      .arg(sqlQuote(CinsKod));
        if (arabulKayitli(*Dm, objectName() + QStringLiteral(".edtModelKod"), sql, QStringLiteral("ModelKod"),
                          QStringLiteral("100,120"), edtModelKod->text())) {
            // setText does not emit editingFinished, so the exit handler is called by hand to
            // bring in the model's title and the proposed card code.
            edtModelKod->setText(Dm->gvListeleReturn1);
            edtModelKodExit();
        }
    });
    connectGuarded(BtnStokKodAra, &QToolButton::clicked, this, [this] {
        if (glbDurum != Ekle)
            return;
        // The card list is filtered only when both kind and model are known; with one of them
        // missing it offers the whole table. The two-argument arg() fills both places in one pass,
        // so a percent sign inside the kind cannot be taken for a placeholder.
        const QString model = edtModelKod->text().trimmed();
        QString sql = QStringLiteral("select stokkod as StokKod, unvan as StokUnvan from sss_kr_stokkart");
        if (!CinsKod.isEmpty() && !model.isEmpty())
            sql += QStringLiteral(" where cinskod = %1 and modelkod = %2").arg(sqlQuote(CinsKod), sqlQuote(model));
        Dm->ArabulDev(sql, QStringLiteral("StokKod"), QStringLiteral("100,120"), EdtStokKod->text());
        // Taking over a picked code runs the same step as typing it: EdtStokKodExit loads that
        // card, and the form leaves Ekle for Gozat.
        if (Dm->AraOk) {
            EdtStokKod->setText(Dm->gvListeleReturn1);
            EdtStokKodExit();
        }
    });
}

// Creates the widgets inside the base form's cxGroupBox2: the field grid on top and the tabs
// below. The grid has the label in column 0, the field in 1, its button in 2, an account's title
// in 3 and the picture in 4. The local lambdas share the row counter satir, so the order of the
// calls is the order on screen.
void TFStokKart::kur()
{
    auto* govde = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QGridLayout;
    govde->addLayout(ust);
    int satir = 0;
    const auto ekle = [&](const QString& etiket, QWidget* w, QWidget* w2 = nullptr) {
        auto* lb = new QLabel(etiket, cxGroupBox2);
        ust->addWidget(lb, satir, 0);
        ust->addWidget(w, satir, 1);
        if (w2)
            ust->addWidget(w2, satir, 2);
        // Moves on to the next free row; code that wants to add to the row just made has to use
        // satir - 1.
        ++satir;
    };
    const auto edit = [this](const char* ad) { return adli(new QLineEdit(cxGroupBox2), QString::fromLatin1(ad)); };
    const auto dugme = [this](const char* ad, const QString& text) {
        auto* b = adli(new QToolButton(cxGroupBox2), QString::fromLatin1(ad));
        b->setText(text);
        return b;
    };
    cbCinsKod = adli(new QComboBox(cxGroupBox2), QStringLiteral("cbCinsKod"));
    setTag(cbCinsKod, 1);
    ekle(QStringLiteral("CinsKod"), cbCinsKod);
    EdtTarih = edit("EdtTarih");
    // The 9s demand digits and the underscore marks an open place. The dots stay in text(), which
    // is why emptiness is tested with bos().
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtSaat = edit("EdtSaat");
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    setTag(EdtTarih, 1);
    setTag(EdtSaat, 1);
    BtnBarkod = dugme("BtnBarkod", QStringLiteral("Barkod Yazdır"));
    auto* tarihSatiri = new QWidget(cxGroupBox2);
    auto* tl = new QHBoxLayout(tarihSatiri);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(EdtTarih);
    tl->addWidget(EdtSaat);
    ekle(QStringLiteral("Tarih"), tarihSatiri, BtnBarkod);
    edtModelKod = edit("edtModelKod");
    EdtModelUnvan = edit("EdtModelUnvan");
    setTag(edtModelKod, 1);
    setTag(EdtModelUnvan, 1);
    BtnModelKodAra = dugme("BtnModelKodAra", QStringLiteral("..."));
    ekle(QStringLiteral("ModelKod"), edtModelKod, BtnModelKodAra);
    ekle(QString(), EdtModelUnvan);
    EdtStokKod = edit("EdtStokKod");
    setTag(EdtStokKod, 1);
    EdtStokUnvan = edit("EdtStokUnvan");
    BtnStokKodAra = dugme("BtnStokKodAra", QStringLiteral("..."));
    ekle(QStringLiteral("StokKod"), EdtStokKod, BtnStokKodAra);
    lookupByButton(edtModelKod, BtnModelKodAra);
    lookupByButton(EdtStokKod, BtnStokKodAra);
    ekle(QString(), EdtStokUnvan);
    EdtBarkod = edit("EdtBarkod");
    ekle(QStringLiteral("Barkod"), EdtBarkod);
    EdtAlternatif = edit("EdtAlternatif");
    ekle(QStringLiteral("Diğer Barkod"), EdtAlternatif);
    EdtAsorti = edit("EdtAsorti");
    ekle(QStringLiteral("Asorti Barkod"), EdtAsorti);
    cbOlcuBirimi = adli(new QComboBox(cxGroupBox2), QStringLiteral("cbOlcuBirimi"));
    cbOlcuBirimi->addItems({QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Metre"), QStringLiteral("Koli")});
    ekle(QStringLiteral("Ölçü"), cbOlcuBirimi);
    EdtSeri = edit("EdtSeri");
    ekle(QStringLiteral("Seri"), EdtSeri);
    cbAktif = adli(new QCheckBox(QStringLiteral("Aktif"), cxGroupBox2), QStringLiteral("cbAktif"));
    ekle(QString(), cbAktif);
    EdtResim = edit("EdtResim");
    EdtResim->setReadOnly(true);
    BtnResim = dugme("BtnResim", QStringLiteral("..."));
    ekle(QStringLiteral("Resim"), EdtResim, BtnResim);
    // Builds one account row and connects it. The field and the title label come in as references
    // to pointers, because the members themselves are assigned here.
    const auto hesap = [&](const char* ad, const char* lb, const QString& etiket, QLineEdit*& e, QLabel*& l) {
        e = edit(ad);
        e->setInputMask(QStringLiteral("999.99.99999;_"));
        l = adli(new QLabel(cxGroupBox2), QString::fromLatin1(lb));
        auto* ara = dugme((QByteArray(ad) + "Ara").constData(), QStringLiteral("..."));
        ekle(etiket, e, ara);
        lookupByButton(e, ara);
        // ekle has already advanced the counter. For EdtSatisHesapNo it filled row 13 and left
        // satir at 14, so the title goes to 14 - 1 = 13, beside its field.
        ust->addWidget(l, satir - 1, 3);
        // The slots keep their own copy of the pointer, as they run long after this call and its
        // parameters are gone.
        QLineEdit* hedef = e;
        connectGuarded(ara, &QToolButton::clicked, this, [this, hedef] { hesapAra(hedef); });
        connectGuarded(e, &QLineEdit::editingFinished, this, [this, hedef] { hesapUnvani(hedef); });
    };
    hesap("EdtSatisHesapNo", "LbSatisHesapUnvan", QStringLiteral("Satış Hesap No"), EdtSatisHesapNo, LbSatisHesapUnvan);
    hesap("EdtSatisIskontoHesapNo", "LbSatisIskontoHesapUnvan", QStringLiteral("Satış İsk. Hesap No"),
          EdtSatisIskontoHesapNo, LbSatisIskontoHesapUnvan);
    hesap("EdtAlisHesapNo", "LbAlisHesapUnvan", QStringLiteral("Alış Hesap No"), EdtAlisHesapNo, LbAlisHesapUnvan);
    hesap("EdtAlisIskontoHesapNo", "LbAlisIskontoHesapUnvan", QStringLiteral("Alış İsk. Hesap No"), EdtAlisIskontoHesapNo,
          LbAlisIskontoHesapUnvan);
    Resim = adli(new QLabel(cxGroupBox2), QStringLiteral("Resim"));
    // The fixed size also serves as the target size for loading pictures, so it is the same
    // whether or not the layout has been worked out yet.
    Resim->setFixedSize(200, 240);
    Resim->setAlignment(Qt::AlignCenter);
    ust->addWidget(Resim, 0, 4, 8, 1);

    pg = adli(new QTabWidget(cxGroupBox2), QStringLiteral("pg"));
    govde->addWidget(pg);
    auto* nitelik = new QWidget(pg);
    auto* nl = new QFormLayout(nitelik);
    auto* ozel = new QWidget(pg);
    auto* ol = new QFormLayout(ozel);
    auto* fiyat = new QWidget(pg);
    auto* fl = new QGridLayout(fiyat);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        LbNtlk[i] = adli(new QLabel(nitelik), QStringLiteral("LbNtlk") + n);
        cbNitelik[i] = adli(new QComboBox(nitelik), QStringLiteral("cbNitelik") + n);
        nl->addRow(LbNtlk[i], cbNitelik[i]);
        LbOk[i] = adli(new QLabel(ozel), QStringLiteral("LbOk") + n);
        CbOk[i] = adli(new QComboBox(ozel), QStringLiteral("CbOk") + n);
        ol->addRow(LbOk[i], CbOk[i]);
        // The special code rows stay hidden until cbCinsKodPropertiesCloseUp finds a setting for
        // the chosen kind.
        LbOk[i]->hide();
        CbOk[i]->hide();
        EdtAlisFiyat[i] = adli(new QLineEdit(fiyat), QStringLiteral("EdtAlisFiyat") + n);
        EdtSatisFiyat[i] = adli(new QLineEdit(fiyat), QStringLiteral("EdtSatisFiyat") + n);
        EdtTaksitFiyat[i] = adli(new QLineEdit(fiyat), QStringLiteral("EdtTaksitFiyat") + n);
        fl->addWidget(new QLabel(QStringLiteral("Alış Fiyat ") + n, fiyat), i, 0);
        fl->addWidget(EdtAlisFiyat[i], i, 1);
        fl->addWidget(new QLabel(QStringLiteral("Satış Fiyat ") + n, fiyat), i, 2);
        fl->addWidget(EdtSatisFiyat[i], i, 3);
        fl->addWidget(new QLabel(QStringLiteral("Taksit Fiyat ") + n, fiyat), i, 4);
        fl->addWidget(EdtTaksitFiyat[i], i, 5);
    }
    pg->addTab(nitelik, QStringLiteral("Nitelikler"));
    pg->addTab(ozel, QStringLiteral("Özel Kod"));
    pg->addTab(fiyat, QStringLiteral("Fiyat"));
    pg->addTab(new QWidget(pg), QStringLiteral("Sarf"));
}

void TFStokKart::FormShow()
{
    TFBaseHareket::FormShow();
    // The kinds have to be in the list before a card is loaded, since goster looks its kind up
    // there. Adding items to an empty combo selects the first one, so the selection is taken back
    // to -1 afterwards.
    cbCinsKod->clear();
    cbCinsKod->addItems(m_servis.cinsler());
    cbCinsKod->setCurrentIndex(-1);
    // Whoever opens the form sets DefaultKartNo before showing it. A code without a card leaves
    // the form as KayitOku does for a failed load, with the -STD proposal.
    if (!DefaultKartNo.isEmpty())
        KayitOku(DefaultKartNo);
    // Indents the labels by two spaces. Those that already start with them are skipped, so a
    // second run does not push the text further in. The picture is a QLabel as well and is left
    // out.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l == Resim || l->text().isEmpty() || l->text().startsWith(QLatin1String("  ")))
            continue;
        l->setText(QStringLiteral("  ") + l->text());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

void TFStokKart::FormClose()
{
    TFBaseHareket::FormClose();
    Dm->FillStokKodList();   // other screens see the new and changed cards
}

// ---- kind -------------------------------------------------------------------------------

void TFStokKart::cbCinsKodPropertiesCloseUp()
{
    // Sets the form up for a kind, and does so for a user's pick, for a new card and for a loaded
    // one. It overwrites date, time, unit and the active mark with the defaults of a new card, so
    // a caller with stored values has to write them after this call.
    const QString cins = cbCinsKod->currentText();
    if (cins.isEmpty())
        return;
    CinsKod = cins;
    // A model code is proposed only while both code fields are empty, so a typed or loaded code is
    // kept.
    if (edtModelKod->text().trimmed().isEmpty() && EdtStokKod->text().trimmed().isEmpty())
        edtModelKod->setText(m_servis.modelKodOner(cins));
    EdtTarih->setText(fmt::dateToStr(QDate::currentDate()));
    EdtSaat->setText(fmt::shortTimeToStr(QTime::currentTime()) + QStringLiteral(":00"));
    secCombo(cbOlcuBirimi, QStringLiteral("Adet"));
    cbAktif->setChecked(true);
    const QStringList nitelikler = m_servis.nitelikler(cins);
    // A card holds five attribute values. With three attributes in the kind, rows 0 to 2 get a
    // caption and a value list, and rows 3 and 4 are hidden. This is more than looks:
    // gorunenNitelik counts the rows left showing, and BtnKaydetClick passes that count on to
    // build the new card's code.
    if (nitelikler.size() <= 5) {
        for (int i = 0; i < 5; ++i) {
            const bool var = i < nitelikler.size();
            LbNtlk[i]->setVisible(var);
            cbNitelik[i]->setVisible(var);
            LbNtlk[i]->setText(var ? nitelikler[i] : QString());
            if (var)
                listeDoldur(cbNitelik[i], m_servis.nitelikDegerleri(cins, nitelikler[i]));
        }
    }
    OzelKodAyari ok;
    if (m_servis.ozelKodAyari(cins, ok)) {
        // Special codes are numbered from 1 in the table and from 0 in the arrays, hence i + 1.
        // With ok.sayi = 2 the rows 0 and 1 show the values of codes 1 and 2.
        for (int i = 0; i < 5; ++i) {
            const bool var = i < ok.sayi;
            LbOk[i]->setVisible(var);
            CbOk[i]->setVisible(var);
            if (var) {
                LbOk[i]->setText(ok.baslik[i]);
                listeDoldur(CbOk[i], m_servis.ozelKodDegerleri(cins, i + 1));
            }
        }
    }
}

int TFStokKart::gorunenNitelik() const
{
    // isHidden tells whether the row itself was hidden. isVisible would also be false for a combo
    // whose tab page is not in front, and the count would then depend on the open tab.
    int n = 0;
    for (QComboBox* c : cbNitelik)
        if (!c->isHidden())
            ++n;
    return n;
}

// ---- modes ------------------------------------------------------------------------------

void TFStokKart::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    EdtTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtSaat->setText(fmt::shortTimeToStr(QTime::currentTime()) + QStringLiteral(":00"));
    // These three picture names have no field on the form. Left in place, those of the card shown
    // before would be saved with the new one through kartVerisi.
    resim2.clear();
    resim3.clear();
    resim4.clear();
    Resim->clear();
    EdtSeri->setText(QStringLiteral("1"));
    // Starts with the kind of the last successful save. If it is no longer in the list, findText
    // gives -1, the kind step is skipped and the user has to choose.
    const QString hatirlanan = IniFile(formsIniPath()).readString(QStringLiteral("StokKart"), QStringLiteral("CinsKod"));
    cbCinsKod->setCurrentIndex(cbCinsKod->findText(hatirlanan));
    if (cbCinsKod->currentIndex() >= 0)
        cbCinsKodPropertiesCloseUp();
    edtModelKod->setFocus();
}

void TFStokKart::BtnDegistirClick()
{
    // A change starts from a card on display, whose code goster has kept in m_kayitliKod for the
    // later update.
    if (glbDurum != Gozat)
        return;
    durumaGec(QStringLiteral("Degistir"));
}

void TFStokKart::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
}

// ---- code fields ------------------------------------------------------------------------

void TFStokKart::edtModelKodExit()
{
    // Looks up the title of the typed model code and passes it on to the card through
    // EdtModelUnvanExit. Outside Ekle and Degistir, or with an empty code, the fields stay as they
    // are.
    const QString kod = edtModelKod->text().trimmed();
    if ((glbDurum != Ekle && glbDurum != Degistir) || kod.isEmpty())
        return;
    EdtModelUnvan->setText(Dm->GetModelKodUnvanList(kod));
    EdtModelUnvanExit();
}

void TFStokKart::EdtModelUnvanExit()
{
    // A new card first takes the plain model code and title; the service builds the final ones
    // from the attributes at save.
    if (glbDurum == Ekle) {
        EdtStokKod->setText(edtModelKod->text().trimmed());
        EdtStokUnvan->setText(EdtModelUnvan->text());
        return;
    }
    // In the other modes the title follows the attributes: model title "Gomlek" with values "Mavi"
    // and "42" gives "Gomlek-Mavi-42", and without values "Gomlek-STD". The card code is left
    // alone here, as guncelle derives it at save.
    std::array<QString, 5> d;
    for (int i = 0; i < 5; ++i)
        d[i] = cbNitelik[i]->currentText();
    EdtStokUnvan->setText(EdtModelUnvan->text() + u'-' + StokKartService::nitelikParcasi(d));
}

void TFStokKart::EdtStokKodExit()
{
    // Leaving the code field works as a lookup. A code that exists brings up that card in Gozat,
    // in place of what was typed. One that does not, say "A7" for model "A7", is turned by
    // KayitOku into the proposal "A7-STD".
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString kod = EdtStokKod->text().trimmed();
    if (!kod.isEmpty())
        EdtStokUnvan->setText(Dm->GetStokKodUnvanList(kod));
    // a stored code shows that card; a failing load leaves the form as it is
    try {
        KayitOku(kod);
    } catch (const Abort&) {
        // Abort has to reach the caller, while any other Error ends here without a message.
        throw;
    } catch (const Error&) {
    }
}

void TFStokKart::hesapAra(QLineEdit* e)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The field decides which accounts are offered: for EdtSatisHesapNo those starting with 600,
    // such as 600.01.00001. The last branch takes whatever field is left, so a further account
    // field needs a branch of its own here and in hesapUnvani.
    const QString onek = e == EdtSatisHesapNo           ? QStringLiteral("600")
                         : e == EdtSatisIskontoHesapNo ? QStringLiteral("611")
                         : e == EdtAlisHesapNo         ? QStringLiteral("150")
                                                       : QStringLiteral("153");
    Dm->ArabulDev(QStringLiteral("select hesapno, unvan as Unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 "
                                 "and hesapno starting with %1")
                      .arg(sqlQuote(onek)),
                  QStringLiteral("hesapno"), QStringLiteral("60,120"), aramaMetni(e));
    if (Dm->AraOk)
        e->setText(Dm->gvListeleReturn1);
    // Runs after a cancelled search too. It is needed after a pick because setText does not
    // trigger the field's own editingFinished.
    hesapUnvani(e);
}

void TFStokKart::hesapUnvani(QLineEdit* e)
{
    QLabel* lb = e == EdtSatisHesapNo           ? LbSatisHesapUnvan
                 : e == EdtSatisIskontoHesapNo ? LbSatisIskontoHesapUnvan
                 : e == EdtAlisHesapNo         ? LbAlisHesapUnvan
                                               : LbAlisIskontoHesapUnvan;
    // A blank masked number still reads "..", so BosHesapNo decides whether it is empty. An empty
    // number clears the title instead of being looked up.
    const QString no = e->text().trimmed();
    lb->setText(TDm::BosHesapNo(no) ? QString() : Dm->GetTumHesapPlani(no));
}

void TFStokKart::EdtResimPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString secilen = resimSec ? resimSec()
                                     : QFileDialog::getOpenFileName(this, QStringLiteral("Resim"), QString(),
                                                                    QStringLiteral("Resimler (*.jpg *.jpeg *.bmp)"));
    // Cancelling the dialog keeps the present picture.
    if (secilen.isEmpty())
        return;
    // With a web address as the picture folder there is nothing to copy to, so just the cleaned
    // file name is kept. Otherwise the file is copied and the name that kopyala returns is stored,
    // as it may differ from the picked one.
    const QString klasor = userPrefs().glbResimYolu;
    const QString ad = ResimServisi::webAdresiMi(klasor)
                           ? Paths::safeFileName(ResimServisi::dosyaAdi(secilen))
                           : ResimServisi::kopyala(secilen, klasor, ResimServisi::Cakisma::YeniAd);
    EdtResim->setText(ad);
    // The preview is read from the picked file, not from the stored copy. If it cannot be read,
    // the label is cleared, but the name stays in the field and will be saved.
    const QImage img = ResimServisi::oku(secilen, Resim->size());
    if (img.isNull())
        Resim->clear();
    else
        Resim->setPixmap(QPixmap::fromImage(img));
}

// ---- save -------------------------------------------------------------------------------

bool TFStokKart::kontrol()
{
    // Shows the message, puts the focus on the field at fault and returns false, so each check is
    // a single return and the first failing field ends the test.
    const auto dur = [](const QString& mesaj, QWidget* w) {
        Dialogs::showMessage(mesaj);
        w->setFocus();
        return false;
    };
    if (cbCinsKod->currentText().isEmpty())
        return dur(QStringLiteral("CinsKod Alanı Boş Olamaz!"), cbCinsKod);
    if (edtModelKod->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelKod Alanı Boş Olamaz!"), edtModelKod);
    if (EdtModelUnvan->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelUnvan Alanı Boş Olamaz!"), EdtModelUnvan);
    if (EdtStokKod->text().trimmed().isEmpty())
        return dur(QStringLiteral("StokKod Alanı Boş Olamaz!"), EdtStokKod);
    if (EdtStokUnvan->text().trimmed().isEmpty())
        return dur(QStringLiteral("StokUnvan Alanı Boş Olamaz!"), EdtStokUnvan);
    if (bos(EdtTarih))
        return dur(QStringLiteral("Tarih Alanı Boş Olamaz!"), EdtTarih);
    if (bos(EdtSaat))
        return dur(QStringLiteral("Saat Alanı Boş Olamaz!"), EdtSaat);
    if (EdtSeri->text().trimmed().isEmpty())
        return dur(QStringLiteral("Seri Giriniz!"), EdtSeri);
    return true;
}

// Collects the form into one record without checking it; BtnKaydetClick calls kontrol first.
StokKartVerisi TFStokKart::kartVerisi() const
{
    StokKartVerisi v;
    v.cinskod = cbCinsKod->currentText();
    v.modelkod = edtModelKod->text().trimmed();
    v.modelUnvan = EdtModelUnvan->text().trimmed();
    v.stokkod = EdtStokKod->text().trimmed();
    v.unvan = EdtStokUnvan->text().trimmed();
    v.tarih = fmt::strToDate(EdtTarih->text());
    // The pattern has to agree with the field's mask 99:99:99. "14:05:00" is read, while a partly
    // filled time gives an invalid QTime.
    v.saat = QTime::fromString(EdtSaat->text(), QStringLiteral("HH:mm:ss"));
    v.barkod = EdtBarkod->text().trimmed();
    v.alternatifbarkod = EdtAlternatif->text().trimmed();
    v.asortibarkod = EdtAsorti->text().trimmed();
    v.olcu_birimi = cbOlcuBirimi->currentText();
    v.seriadet = EdtSeri->text().trimmed();
    v.aktif = cbAktif->isChecked() ? 1 : 0;
    // Just the first name has a field. The other three are carried from goster, so saving a card
    // does not lose them.
    v.resim = {EdtResim->text(), resim2, resim3, resim4};
    // Turns a blank mask ".." into an empty string, so that the separators are not stored as an
    // account number.
    const auto hesap = [](const QLineEdit* e) { return TDm::BosHesapNo(e->text()) ? QString() : e->text().trimmed(); };
    v.satishesapno = hesap(EdtSatisHesapNo);
    v.satisiskontohesapno = hesap(EdtSatisIskontoHesapNo);
    v.alishesapno = hesap(EdtAlisHesapNo);
    v.alisiskontohesapno = hesap(EdtAlisIskontoHesapNo);
    for (int i = 0; i < 5; ++i) {
        v.nitelikveri[i] = cbNitelik[i]->currentText();
        v.ok[i] = CbOk[i]->currentText();
        v.alisfiyat[i] = fmt::parseAmount(EdtAlisFiyat[i]->text().trimmed());
        v.satisfiyat[i] = fmt::parseAmount(EdtSatisFiyat[i]->text().trimmed());
        v.taksitfiyat[i] = fmt::parseAmount(EdtTaksitFiyat[i]->text().trimmed());
    }
    return v;
}

void TFStokKart::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    TFBaseHareket::BtnKaydetClick();
    if (!kontrol())
        return;
    const bool yeni = glbDurum == Ekle;
    // Declared outside the try block because the service writes the generated code into it, and
    // the lines after the block need that code.
    StokKartVerisi v;
    try {
        v = kartVerisi();
        if (yeni) {
            // The visible attribute rows decide how many values go into the code. A kind without
            // attributes is refused, since its cards could not be told apart.
            const int k = gorunenNitelik();
            if (k == 0) {
                Dialogs::showMessage(QStringLiteral("%1 Cinsinin Niteliği Tanımlı Değil! Stok Kartı Kaydedilmedi.").arg(v.cinskod));
                return;
            }
            // A code that is taken comes back as false and not as an exception. By then v.stokkod
            // holds the generated code, so the message names the card that really clashes and not
            // the text in the field.
            if (!m_servis.ekle(v, k)) {
                Dialogs::showMessage(QStringLiteral("%1 Stok Kartı Zaten Var! Yeni Kart Kaydedilmedi.").arg(v.stokkod));
                return;
            }
        } else {
            // The row is found by the code it was loaded with, as the fields on the form may
            // already say something else.
            m_servis.guncelle(m_kayitliKod, v);
        }
    } catch (const Abort&) {
        throw;
    } catch (const BarkodHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    } catch (const Error& e) {
        Dialogs::showError(kHata, e);
        return;
    }
    // Reached only after a successful save; BtnEkleClick reads this kind back for the next new
    // card.
    IniFile(formsIniPath()).writeString(QStringLiteral("StokKart"), QStringLiteral("CinsKod"), v.cinskod);
    // the card as stored: its generated code and barcode, so a later change edits that card
    KayitOku(v.stokkod);
}

// ---- delete -----------------------------------------------------------------------------

void TFStokKart::BtnSilClick()
{
    if (!silinebilir())
        return;
    const QString stok = EdtStokKod->text().trimmed(), model = edtModelKod->text().trimmed(), cins = CinsKod;
    // Tells the user early, before any question. sil repeats the test inside its transaction, and
    // that one decides.
    if (m_servis.hareketVar(stok)) {
        Dialogs::showMessage(QStringLiteral("StokKod ile İşlemler Var!Silemezsiniz!"));
        return;
    }
    if (!sor(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?")))
        return;
    // both questions before the transaction
    const bool modeliSil = !m_servis.digerStokVar(cins, model, stok)
                           && sor(QStringLiteral("Modele Ait Stok Kalmadı.Modeli de Silmek İster Misiniz?"));
    try {
        // modeliSil is a wish only: sil looks again for other cards of the model and keeps the
        // model if it finds one.
        m_servis.sil(cins, model, stok, modeliSil);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(kHata, e);
        return;
    }
    durumaGec(QStringLiteral("Bos"));
    Resim->clear();
    Dialogs::showMessage(QStringLiteral("Silme İşlemi Başarıyla Tamamlandı"));
    cbCinsKod->setCurrentIndex(-1);
}

// ---- navigation and load ------------------------------------------------------------------

void TFStokKart::Gez(Yon yon)
{
    // Steps through the cards of the selected kind, or through all cards when none is selected. An
    // empty list puts the form into Bos.
    const QStringList kodlar = m_servis.kodlar(cbCinsKod->currentText());
    if (kodlar.isEmpty()) {
        durumaGec(QStringLiteral("Bos"));
        return;
    }
    // The code in the field marks the present position. When there is no card to go to, the result
    // becomes an empty string and nothing is loaded.
    const QString hedef = belgeGezinti<QString>(kodlar, yon, EdtStokKod->text().trimmed()).value_or(QString());
    if (!hedef.isEmpty())
        KayitOku(hedef);
    Temizle(this);
}

QString TFStokKart::StoktaVar(const QString& StokAdi)
{
    return m_servis.StoktaVar(StokAdi);
}

bool TFStokKart::KayitOku(const QString& Kart_no)
{
    // The record is read into a local first, so a missing card does not disturb the other fields;
    // just code and title get a proposal, for model "A7" the code "A7-STD".
    StokKartVerisi v;
    if (!m_servis.oku(Kart_no, v)) {
        EdtStokKod->setText(edtModelKod->text().trimmed() + QStringLiteral("-STD"));
        EdtStokUnvan->setText(EdtModelUnvan->text().trimmed() + QStringLiteral("-STD"));
        return false;
    }
    goster(v);
    durumaGec(QStringLiteral("Gozat"));
    return true;
}

void TFStokKart::goster(const StokKartVerisi& v)
{
    // Kept apart from the field because it is the key for the next update, even after the user
    // changes the code on the form.
    m_kayitliKod = v.stokkod;
    edtModelKod->setText(v.modelkod);
    EdtModelUnvan->setText(v.modelUnvan);
    EdtStokKod->setText(v.stokkod);
    EdtStokUnvan->setText(v.unvan);
    cbCinsKod->setCurrentIndex(cbCinsKod->findText(v.cinskod));
    // A kind that has left the list is added, so the card keeps it when it is saved again.
    if (cbCinsKod->currentIndex() < 0 && !v.cinskod.isEmpty()) {
        cbCinsKod->addItem(v.cinskod);
        cbCinsKod->setCurrentIndex(cbCinsKod->count() - 1);
    }
    // Has to run after the codes are set, so that it proposes no model, and before the fields
    // below, as it puts defaults into date, time, unit and the active mark. It also fills the
    // lists from which secCombo picks further down.
    cbCinsKodPropertiesCloseUp();
    EdtTarih->setText(v.tarih.isValid() ? fmt::dateToStr(v.tarih) : QString());
    EdtSaat->setText(v.saat.isValid() ? fmt::shortTimeToStr(v.saat) + QStringLiteral(":00") : QString());
    secCombo(cbOlcuBirimi, v.olcu_birimi);
    EdtResim->setText(v.resim[0]);
    resmiGoster(v.modelkod, v.resim[0]);
    resim2 = v.resim[1];
    resim3 = v.resim[2];
    resim4 = v.resim[3];
    EdtSatisHesapNo->setText(v.satishesapno);
    EdtSatisIskontoHesapNo->setText(v.satisiskontohesapno);
    EdtAlisHesapNo->setText(v.alishesapno);
    EdtAlisIskontoHesapNo->setText(v.alisiskontohesapno);
    // Setting the numbers by code fires no editingFinished, so the titles beside them are
    // refreshed here.
    for (QLineEdit* e : {EdtSatisHesapNo, EdtSatisIskontoHesapNo, EdtAlisHesapNo, EdtAlisIskontoHesapNo})
        hesapUnvani(e);
    for (int i = 0; i < 5; ++i) {
        secCombo(CbOk[i], v.ok[i]);
        secCombo(cbNitelik[i], v.nitelikveri[i]);
        EdtAlisFiyat[i]->setText(sayiYaz(v.alisfiyat[i]));
        EdtSatisFiyat[i]->setText(sayiYaz(v.satisfiyat[i]));
        EdtTaksitFiyat[i]->setText(sayiYaz(v.taksitfiyat[i]));
    }
    EdtBarkod->setText(v.barkod);
    EdtAlternatif->setText(v.alternatifbarkod);
    EdtAsorti->setText(v.asortibarkod);
    cbAktif->setChecked(v.aktif == 1);
    EdtSeri->setText(v.seriadet);
}

void TFStokKart::resmiGoster(const QString& modelKod, const QString& ad)
{
    // Three outcomes: no value leaves the label as it is, a null image clears it, and anything
    // else is shown.
    const std::optional<QImage> img =
        m_kioks.kartResmi(modelKod, ad, userPrefs().glbResimYolu, Dm->ExeYolu, Resim->size());
    if (!img)
        return;
    if (img->isNull())
        Resim->clear();
    else
        Resim->setPixmap(QPixmap::fromImage(*img));
}

} // namespace talvo
