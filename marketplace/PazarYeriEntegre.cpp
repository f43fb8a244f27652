/*
 * Builds a screen that reads an Excel file into an in-memory table, shows it in a grid and passes
 * the form to separately registered save actions. Choosing a file or reading again runs
 * ExcelImport, which fills mt_Kritik through the import service and then rebinds the grid. The
 * popup menu writes a matched code back into the current row. Tip selects the fields, the checks
 * and the matching target, so it has to be set before the form is shown. Box contents are loaded
 * from the ini file on show and written back on close.
 */
#include "marketplace/PazarYeriEntegre.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "invoicing/FaturaListeleri.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriEslestir.h"
#include "marketplace/PazarYeriEslestirService.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The ini section for both reading and writing; under another name the values already stored would
// no longer be found.
const QString kBolum = QStringLiteral("PazarYeriEntegre");
// Also the upper limit of what the grid can show: with 22 fields in the table, the last two would
// have no column.
constexpr int kIzgaraSutunu = 20;

} // namespace

TFPazarYeriEntegre::TFPazarYeriEntegre(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FPazarYeriEntegre"));
    setWindowTitle(QStringLiteral("Pazar Yeri Entegre"));
    resize(1100, 640);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QGridLayout;
    // Puts the label in column c and the box in c + 1, which is why the calls step through columns
    // 0, 2 and 4. An extra button shares the box's cell, so it does not shift the grid.
    const auto satir = [&](int r, int c, const QString& etiket, QWidget* w, QWidget* ek = nullptr) {
        ust->addWidget(new QLabel(etiket, cxGroupBox1), r, c);
        if (ek) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(ek);
            ust->addLayout(h, r, c + 1);
        } else {
            ust->addWidget(w, r, c + 1);
        }
    };

    EdtExcel = adliEdit(cxGroupBox1, "EdtExcel");
    BtnExcel = adliDugme(cxGroupBox1, "BtnExcel", QStringLiteral("..."));
    cbKdv = new QComboBox(cxGroupBox1);
    cbKdv->setObjectName(QStringLiteral("cbKdv"));
    // the rates in force
    cbKdv->addItems({QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("18"),
                     QStringLiteral("20")});
    cbPb = new QComboBox(cxGroupBox1);
    cbPb->setObjectName(QStringLiteral("cbPb"));
    cbPb->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    EdtSatisHesap = adliEdit(cxGroupBox1, "EdtSatisHesap");
    BtnSatisHesap = adliDugme(cxGroupBox1, "BtnSatisHesap", QStringLiteral("..."));
    EdtVergiNo = adliEdit(cxGroupBox1, "EdtVergiNo");
    EdtVergiDairesi = adliEdit(cxGroupBox1, "EdtVergiDairesi");
    chbSatisKaydi = adliOnay(cxGroupBox1, "chbSatisKaydi", QStringLiteral("Satış Olarak Kaydet"));
    EdtDepo = adliEdit(cxGroupBox1, "EdtDepo");
    BtnDepo = adliDugme(cxGroupBox1, "BtnDepo", QStringLiteral("..."));
    satir(0, 0, QStringLiteral("Excel"), EdtExcel, BtnExcel);
    satir(0, 2, QStringLiteral("Kdv Oran"), cbKdv);
    satir(0, 4, QStringLiteral("Pb"), cbPb);
    satir(1, 0, QStringLiteral("Hesap No"), EdtSatisHesap, BtnSatisHesap);
    satir(1, 2, QStringLiteral("Vergi No"), EdtVergiNo);
    satir(1, 4, QStringLiteral("Vergi Dairesi"), EdtVergiDairesi);
    satir(2, 0, QStringLiteral("Depo"), EdtDepo, BtnDepo);
    // The check box carries its own caption, so it bypasses satir and sits directly in a box
    // column.
    ust->addWidget(chbSatisKaydi, 2, 3);
    layout->addLayout(ust);

    cxPageControl1 = new QTabWidget(cxGroupBox1);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    auto* internet = new QWidget;
    auto* il = new QGridLayout(internet);
    ChbInternetSatis = adliOnay(internet, "ChbInternetSatis", QStringLiteral("İnternet Satış"));
    EdtTasiyiciUnvan = new QLineEdit(internet);
    EdtTasiyiciUnvan->setObjectName(QStringLiteral("EdtTasiyiciUnvan"));
    EdtTasiyiciVKN = new QLineEdit(internet);
    EdtTasiyiciVKN->setObjectName(QStringLiteral("EdtTasiyiciVKN"));
    il->addWidget(ChbInternetSatis, 0, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Taşıyıcı Unvan"), internet), 1, 0);
    il->addWidget(EdtTasiyiciUnvan, 1, 1);
    il->addWidget(new QLabel(QStringLiteral("Taşıyıcı VKN"), internet), 2, 0);
    il->addWidget(EdtTasiyiciVKN, 2, 1);
    cxPageControl1->addTab(internet, QStringLiteral("İnternet Satış"));

    auto* irsaliye = new QWidget;
    auto* rl = new QGridLayout(irsaliye);
    chbIrsKendiArac = adliOnay(irsaliye, "chbIrsKendiArac", QStringLiteral("Kendi Aracım"));
    rl->addWidget(chbIrsKendiArac, 0, 0, 1, 2);
    // Makes one labelled box of the despatch tab; the text in ad becomes the object name, and the
    // box is returned so that the member can keep it.
    const auto irsKutu = [&](int r, const char* ad, const QString& etiket) {
        auto* e = new QLineEdit(irsaliye);
        e->setObjectName(QString::fromLatin1(ad));
        rl->addWidget(new QLabel(etiket, irsaliye), r, 0);
        rl->addWidget(e, r, 1);
        return e;
    };
    EdtIrsAd = irsKutu(1, "EdtIrsAd", QStringLiteral("Taşıyıcı Ad"));
    EdtIrsSoyad = irsKutu(2, "EdtIrsSoyad", QStringLiteral("Taşıyıcı Soyad"));
    EdtIrsTc = irsKutu(3, "EdtIrsTc", QStringLiteral("Taşıyıcı TC / VKN"));
    EdtIrsPlaka = irsKutu(4, "EdtIrsPlaka", QStringLiteral("Plaka"));
    cxPageControl1->addTab(irsaliye, QStringLiteral("İrsaliye"));

    auto* ihracat = new QWidget;
    auto* hl = new QVBoxLayout(ihracat);
    chbIhracat = adliOnay(ihracat, "chbIhracat", QStringLiteral("İhracat"));
    chcIhracat = new CheckCombo(ihracat);
    chcIhracat->setObjectName(QStringLiteral("chcIhracat"));
    // The code is stored beside the title because chcIhracatPropertiesCloseUp finds the ticked
    // entry again by its code.
    for (const IstisnaKodu& k : istisnaKodlari())
        chcIhracat->addEntry(k.kodu(), k.unvani());
    // Stays hidden until chbIhracat is ticked; chbIhracatClick switches it.
    chcIhracat->setVisible(false);
    hl->addWidget(chbIhracat);
    hl->addWidget(chcIhracat);
    hl->addStretch();
    cxPageControl1->addTab(ihracat, QStringLiteral("İhracat"));
    layout->addWidget(cxPageControl1);

    // The columns are created once, hidden and without a field. izgarayiBagla later gives them
    // names and shows as many as the mode needs, so a change of mode creates no columns.
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    for (int i = 1; i <= kIzgaraSutunu; ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVColumn%1").arg(i), QString(), QString(), 100)->setVisible(false);
    // Cells cannot be typed into; on this screen the rows change through an import or through the
    // Eşleştir menu item.
    dbgTV->setEditable(false);
    PopupMenu1 = new QMenu(dbgTV);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* eslestir = PopupMenu1->addAction(QStringLiteral("Eşleştir"));
    eslestir->setObjectName(QStringLiteral("StokKodEletir1"));
    // Without this policy Qt does not emit customContextMenuRequested and the popup would not
    // open.
    dbgTV->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as a tree view the position is relative to the viewport, not the
    // outer widget. Mapping it through the view itself would shift the menu by the header's
    // height.
    connect(dbgTV->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(dbgTV->view()->viewport()->mapToGlobal(p)); });
    layout->addWidget(dbgTV, 1);

    auto* alt = new QHBoxLayout;
    BtnGoster = new QPushButton(QStringLiteral("Yeniden Oku"), cxGroupBox1);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnIrsaliye = new QPushButton(QStringLiteral("İRSALİYE KAYDET"), cxGroupBox1);
    BtnIrsaliye->setObjectName(QStringLiteral("BtnIrsaliye"));
    BtnOnayla = new QPushButton(QStringLiteral("FATURA KAYDET"), cxGroupBox1);
    BtnOnayla->setObjectName(QStringLiteral("BtnOnayla"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    alt->addWidget(BtnGoster);
    alt->addStretch();
    alt->addWidget(BtnIrsaliye);
    alt->addWidget(BtnOnayla);
    alt->addWidget(BtnCikis);
    layout->addLayout(alt);

    // Handlers can throw, ExcelImport for one passes Abort on, and Qt does not support exceptions
    // leaving a slot. New buttons should therefore be connected through connectGuarded as well.
    connectGuarded(BtnExcel, &QToolButton::clicked, this, [this] { EdtExcelPropertiesButtonClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { ExcelImport(); });
    connectGuarded(BtnDepo, &QToolButton::clicked, this, [this] { EdtDepoPropertiesButtonClick(); });
    connectGuarded(BtnSatisHesap, &QToolButton::clicked, this, [this] { EdtSatisHesapPropertiesButtonClick(); });
    // clicked fires for the user's own click and not for setChecked, so ticking this box from code
    // would not show the exemption list.
    connectGuarded(chbIhracat, &QCheckBox::clicked, this, [this] { chbIhracatClick(); });
    connectGuarded(chcIhracat, &CheckCombo::closedUp, this, [this] { chcIhracatPropertiesCloseUp(); });
    connectGuarded(BtnOnayla, &QPushButton::clicked, this, [this] { BtnOnaylaClick(); });
    connectGuarded(BtnIrsaliye, &QPushButton::clicked, this, [this] { BtnIrsaliyeClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(eslestir, &QAction::triggered, this, [this] { StokKodEletir1Click(); });
}

TFPazarYeriEntegre::~TFPazarYeriEntegre() = default;

void TFPazarYeriEntegre::FormShow()
{
    TFBaseForm::FormShow();
    // Replaces what the listed boxes hold with the stored values, so text put into them before the
    // form is shown does not survive.
    ayarlariOku();
    // The rate and the currency are not among the stored settings; each show puts them back to 8
    // and TL. Both texts must stay in the combo lists, since a combo that is not editable ignores
    // a text it does not hold.
    cbKdv->setCurrentText(QStringLiteral("8"));
    cbPb->setCurrentText(QStringLiteral("TL"));
    // Incoming e-invoices use neither the shipping and export tabs nor the despatch save, so both
    // are switched off in that mode.
    const bool eFatura = Tip == PazarYeriAktarimService::kEFatura;
    cxPageControl1->setEnabled(!eFatura);
    BtnIrsaliye->setEnabled(!eFatura);
}

void TFPazarYeriEntegre::FormClose()
{
    TFBaseForm::FormClose();
    ayarlariYaz();
}

// The one list that both ayarlariOku and ayarlariYaz walk, so an entry added here is loaded and
// saved without further code. The text is the ini key, and renaming it loses the stored value. The
// widget must be a line edit or a check box; another type is passed over silently.
QList<std::pair<const char*, QWidget*>> TFPazarYeriEntegre::ayarAlanlari() const
{
    // in the file's order; the carrier's surname is kept under IrsTasiyiciUnvan
    return {{"SatisHesap", EdtSatisHesap},       {"VergiDaire", EdtVergiDairesi},   {"VergiNo", EdtVergiNo},
            {"TasiyiciUnvan", EdtTasiyiciUnvan}, {"TasiyiciVKN", EdtTasiyiciVKN},   {"InternetSatis", ChbInternetSatis},
            {"SatisKaydi", chbSatisKaydi},       {"Depo", EdtDepo},                 {"KendiArac", chbIrsKendiArac},
            {"IrsTasiyiciAd", EdtIrsAd},         {"IrsTasiyiciUnvan", EdtIrsSoyad}, {"IrsTasiyiciTC", EdtIrsTc},
            {"IrsTasiyiciPlaka", EdtIrsPlaka}};
}

void TFPazarYeriEntegre::ayarlariOku()
{
    const IniFile ini(formsIniPath());
    for (const auto& [anahtar, w] : ayarAlanlari()) {
        const QString deger = ini.readString(kBolum, QString::fromLatin1(anahtar));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(deger);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(deger == QLatin1String("1"));   // only exactly "1" ticks a box
    }
}

void TFPazarYeriEntegre::ayarlariYaz()
{
    IniFile ini(formsIniPath());
    for (const auto& [anahtar, w] : ayarAlanlari()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            ini.writeString(kBolum, QString::fromLatin1(anahtar), e->text());
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            ini.writeString(kBolum, QString::fromLatin1(anahtar), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void TFPazarYeriEntegre::EdtExcelPropertiesButtonClick()
{
    // A chosen file is imported at once; without a choice nothing is read and the table keeps its
    // rows.
    if (excelDosyasiSec(this, EdtExcel, dosyaSec))
        ExcelImport();
}

void TFPazarYeriEntegre::ExcelImport()
{
    // A path made of blanks counts as empty and is stopped here, before the row count is asked.
    if (EdtExcel->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Excel Dosyası Seçiniz!"));
        EdtExcel->setFocus();
        return;
    }
    // The answer is the last sheet row to read, not a number of records. Row 1 is skipped, so an
    // answer of 10, or a text that is no number, reads rows 2 to 10, which is nine records.
    const std::optional<int> n = PazarYeriAktarimService::satirSayisi(
        Dialogs::inputQuery(QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"), QStringLiteral("Seçim Onay : ")));
    if (!n)
        return;
    // The options are copied from the boxes at this moment; changing the rate or the account
    // afterwards has no effect on rows already read until the file is read again.
    PazarYeriAktarimService::Secenek secenek;
    secenek.tip = Tip;
    secenek.kdvOran = cbKdv->currentText().toInt();
    secenek.hesapNo = EdtSatisHesap->text();
    PazarYeriAktarimService s(*Dm);
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    try {
        // The lambda passes the progress on and returns the user's wish to continue. After a
        // cancel oku answers false with the table unchanged, so the grid can keep its present
        // binding.
        const bool tamam = s.oku(EdtExcel->text(), *n, secenek, mt_Kritik, [&](int k, int t) { return ilerleme(k, t); });
        ilerleme.kapat();
        if (tamam)
            izgarayiBagla();
    } catch (const Abort&) {
        // Abort goes on to the caller as it is, so it does not appear as a failed import.
        throw;
    } catch (const Error& e) {
        // The progress window closes before the error is shown, so that it does not stay open
        // behind the message.
        ilerleme.kapat();
        // Rows read before the failure are already in the table and are shown as well: a bad cell
        // in sheet row 7 leaves rows 2 to 6 visible. If the file did not open, the earlier content
        // is simply bound again.
        izgarayiBagla();
        Dialogs::showError(QStringLiteral("Excel aktarımı tamamlanamadı."), e);
    }
}

// Has to run after an import because oku makes the fields anew. The table is detached first and
// attached again at the end, so the grid does not work with half-changed columns.
void TFPazarYeriEntegre::izgarayiBagla()
{
    // the k-th prepared column shows the k-th field under its name
    dbgTV->setTable(nullptr);
    const QList<GridColumn*> sutunlar = dbgTV->columns();
    for (int i = 0; i < sutunlar.size(); ++i) {
        GridColumn* c = sutunlar[i];
        // With 12 fields, columns 0 to 11 are named and shown while 12 to 19 are emptied and
        // hidden. Without the else branch, columns of a wider mode shown earlier would remain.
        if (i < mt_Kritik.fieldCount()) {
            const MemTable::Field& f = mt_Kritik.field(i);
            c->setFieldName(f.name);
            c->setCaption(f.name);
            c->setDisplayFormat(f.displayFormat);
            // The field type decides the footer: a double field gets a sum, while texts and whole
            // numbers get none.
            c->setFooterSum(f.type.id() == QMetaType::Double);
            c->setVisible(true);
        } else {
            c->setFieldName(QString());
            c->setVisible(false);
        }
    }
    dbgTV->setTable(&mt_Kritik);
    dbgTV->setFocus();
}

// Runs a lookup that starts from the text in the box and puts the chosen value back into it. The
// SQL must return a column under the name given in sonucAlani.
void TFPazarYeriEntegre::arabul(QLineEdit* kutu, const QString& sql, const QString& sonucAlani)
{
    // The lookup is identified by form and box name, for example FPazarYeriEntegre.EdtDepo, so
    // renaming either object changes the identity passed on.
    const QString ad = objectName() + QLatin1Char('.') + kutu->objectName();
    // The result comes back through a shared field of Dm, so it is taken over immediately, before
    // another lookup can replace it. When nothing is chosen the box keeps its text.
    if (arabulKayitli(*Dm, ad, sql, sonucAlani, QStringLiteral("60,120"), kutu->text()))
        kutu->setText(Dm->gvListeleReturn1);
    kutu->setFocus();
}

void TFPazarYeriEntegre::EdtDepoPropertiesButtonClick()
{
    // Offers active warehouses that also pass the user's warehouse filter. The filter is joined on
    // as SQL text, so it must be a complete condition that can follow "and".
    arabul(EdtDepo,
           QStringLiteral("select depokod as DepoKod, unvan as Unvan from sss_kr_depo where flgaktif = 1 and ") +
               Dm->GetDepoKartFiltre(QStringLiteral("depokod")),
           QStringLiteral("DepoKod"));
}

void TFPazarYeriEntegre::EdtSatisHesapPropertiesButtonClick()
{
    // The text ends in "where" without a blank, so the condition joined to it has to bring its own
    // separator. Two result fields are requested, but arabul puts only the first return value into
    // the box.
    arabul(EdtSatisHesap,
           QStringLiteral("select kartno as KartNo, unvan as Unvan from v_tumhesaplar where") +
               PazarYeriEslestirService::satisAlisKosulu(*Dm),
           QStringLiteral("KartNo;Unvan"));
}

void TFPazarYeriEntegre::chbIhracatClick()
{
    chcIhracat->setVisible(chbIhracat->isChecked());
}

// Accepts a selection when the list closes. The list allows several ticks, so the rule of a single
// code is enforced here: two ticked entries clear both ticks and the code and title kept so far.
void TFPazarYeriEntegre::chcIhracatPropertiesCloseUp()
{
    const QStringList secilen = chcIhracat->checkedCodes();
    if (secilen.size() > 1) {
        // no exemption reaches an invoice until exactly one is ticked
        chcIhracat->uncheckAll();
        IstisnaKod.clear();
        IstisnaUnvan.clear();
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));
        return;
    }
    if (secilen.isEmpty())
        return;
    // checkedCodes gives codes alone, so the entries are searched once more to get the title that
    // belongs to the code.
    for (int i = 0; i < chcIhracat->entryCount(); ++i)
        if (chcIhracat->entryCode(i) == secilen.first()) {
            IstisnaKod = chcIhracat->entryCode(i);
            IstisnaUnvan = chcIhracat->entryText(i);
        }
}

void TFPazarYeriEntegre::BtnOnaylaClick()
{
    // Outside Fatura mode the save needs an account, a tax number and a default customer. They are
    // tested in that order and the first one missing ends the click, so the user sees one message
    // at a time.
    if (Tip != PazarYeriAktarimService::kFatura) {
        if (EdtSatisHesap->text().isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Hesap No Seçiniz!"));
            EdtSatisHesap->setFocus();
            return;
        }
        if (EdtVergiNo->text().isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Vergi No Giriniz!"));
            EdtVergiNo->setFocus();
            return;
        }
        // The default customer comes from the user's preferences and has no box on this screen, so
        // there is nothing to set the focus to.
        if (userPrefs().varsayilanmusteri.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Varsayılan Müşteri Seçili Değil!"));
            return;
        }
    }
    // The action is found by its name and receives a pointer to this form, not a copy of the rows,
    // so the form has to stay alive while the action uses it. A false answer is reported as not
    // available.
    if (!Screens::runAction(QStringLiteral("PazarYeriFaturaKaydet"), {{QStringLiteral("form"), QVariant::fromValue<QObject*>(this)}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("FATURA KAYDET")));
}

void TFPazarYeriEntegre::BtnIrsaliyeClick()
{
    // Despatch notes are saved from Fatura rows; in the other modes the click ends here without a
    // message.
    if (Tip != PazarYeriAktarimService::kFatura)
        return;
    if (!Screens::runAction(QStringLiteral("PazarYeriIrsaliyeKaydet"), {{QStringLiteral("form"), QVariant::fromValue<QObject*>(this)}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İRSALİYE KAYDET")));
}

// Lets the user choose a code for the current row. In E-Fatura mode the search starts from HesapNo
// and the choice replaces it. In the other modes it starts from ModelKod and the choice goes to
// StokKod, so the model code read from the file is kept.
void TFPazarYeriEntegre::StokKodEletir1Click()
{
    if (mt_Kritik.rowCount() == 0)
        return;
    // Taken before the dialog opens, so the choice goes to the row the user started from.
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    const bool hesap = Tip == PazarYeriAktarimService::kEFatura;
    const QString hedef = hesap ? QStringLiteral("HesapNo") : QStringLiteral("StokKod");
    QString secilen;
    {
        // The inner block destroys the dialog before the table is changed; the choice is copied
        // out first because it is read from the dialog.
        TFPazarYeriEslestir d(this);
        d.Tip = hesap ? QStringLiteral("Hesap") : QStringLiteral("Stok");
        d.Kod = mt_Kritik.value(row, hesap ? QStringLiteral("HesapNo") : QStringLiteral("ModelKod")).toString();
        d.exec();
        secilen = d.secilen();
    }
    // An empty choice leaves the cell as it was, so closing the dialog without choosing does not
    // erase an earlier match.
    if (!secilen.isEmpty())
        mt_Kritik.setValue(row, hedef, secilen);
}

} // namespace talvo
