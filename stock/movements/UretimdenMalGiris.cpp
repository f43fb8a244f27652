/*
 * Runs the receipt from production on top of the shared production form, adding the number search,
 * the model option, the print menu and the values computed at save time. The constructor extends
 * the base's widgets and takes over the add-product button, so that a user preference can send it
 * to the station dialog. Before a save, kayitHazirla fills in the account, exchange rates, costs
 * and amounts; after it, kaydedildi remembers the warehouse for the next new receipt. The model
 * option and the warehouse live in one section of the forms ini file.
 */
#include "stock/movements/UretimdenMalGiris.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketOnizleme.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "stock/movements/MalGirisEtiket.h"
#include "stock/movements/MalGirisYazdir.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("UMG");

} // namespace

// The extra header columns must carry the same names as the keys that fasonYaz and kayitHazirla
// insert. The two true values turn on matching order lines by stock code and the delete check
// against moved orders.
UretimGirisKancasi uretimdenMalGirisKancasi()
{
    return UretimGirisKancasi(QLatin1Char('M'), true, true,
                              {QStringLiteral("paketcikod"), QStringLiteral("kur1"), QStringLiteral("kur2"), QStringLiteral("kur3")},
                              QStringLiteral("SSS_HR_BASURETIMDENMALGIRIS"), QStringLiteral("Depo Seçiniz!"));
}

// The lookup result is dereferenced unchecked, so a document type must exist under exactly this
// class name. The base form keeps its address, not a copy.
const StokBelgeTuru& uretimdenMalGirisTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmUretimdenMalGiris"));
}

TFrmUretimdenMalGiris::TFrmUretimdenMalGiris(QWidget* parent)
    : TFrmUretimGirisi(uretimdenMalGirisTuru(), uretimdenMalGirisKancasi(), parent)
{
    chbModel = new QCheckBox(QStringLiteral("Model"), cxGroupBox2);
    chbModel->setObjectName(QStringLiteral("chbModel"));
    setTag(chbModel, 1);
    // The row is found by looking for the nested layout that holds BtnFatura, which the base
    // constructor has already placed; the checkbox goes to its front.
    if (QLayout* root = cxGroupBox2->layout())
        for (int i = 0; i < root->count(); ++i)
            if (auto* l = qobject_cast<QBoxLayout*>(root->itemAt(i)->layout()); l && l->indexOf(BtnFatura) >= 0) {
                l->insertWidget(0, chbModel);
                break;
            }
    retimModlnden1 = pmUrunEkle->addAction(QStringLiteral("Üretim Modülünden"));
    retimModlnden1->setObjectName(QStringLiteral("retimModlnden1"));
    mtBarkod = std::make_unique<MemTable>();
    frxReport2 = std::make_unique<report::Report>();
    // Has to come before the connections below, which use Fy1 and Barkod1.
    pmYazdir = malgiris::yazdirMenusu(this, BtnYazdir, Fy1, Barkod1);
    // the base connects the button itself; the choice of the third picker is ours
    disconnect(BtnUrunEkle, &QToolButton::clicked, nullptr, nullptr);
    // Connected after the disconnect, which drops every receiver of clicked and would take this
    // one with it.
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(retimModlnden1, &QAction::triggered, this, [this] { UretimdenSatirAl(); });
    connectGuarded(Fy1, &QAction::triggered, this, [this] { Fy1Click(); });
    connectGuarded(Barkod1, &QAction::triggered, this, [this] { Barkod1Click(); }, QStringLiteral("Etiket yazdırılamadı."));
    EdtCariNo->installEventFilter(this);
}

// Defined here because std::unique_ptr needs the full MemTable and report::Report types to destroy
// them.
TFrmUretimdenMalGiris::~TFrmUretimdenMalGiris() = default;

void TFrmUretimdenMalGiris::FormShow()
{
    TFrmUretimGirisi::FormShow();
    chbModel->setChecked(IniFile(formsIniPath()).readString(kBolum, QStringLiteral("Model")) == QLatin1String("1"));
    // A preset number opens that receipt at once; zero or less leaves the form as the base shows
    // it.
    if (DefaultHareketNo > 0) {
        sessizEkle(AutoEdit);
        KayitOku(DefaultHareketNo);
    }
}

void TFrmUretimdenMalGiris::FormClose()
{
    TFrmUretimGirisi::FormClose();
    // Guarded so that a failure to write the ini file does not break the closing of the form.
    guarded([this] {
        IniFile(formsIniPath())
            .writeString(kBolum, QStringLiteral("Model"), chbModel->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TFrmUretimdenMalGiris::BtnEkleClick()
{
    TFrmUretimGirisi::BtnEkleClick();
    const IniFile ini(formsIniPath());
    {
        // AutoEdit is true only while the warehouse is filled in; the rollback restores its old
        // value at the end of the block, even after an exception.
        const QScopedValueRollback sessiz(AutoEdit, true);
        EdtDepoNo->setText(ini.readString(kBolum, QStringLiteral("DepoKod")));
    }
    chbModel->setChecked(ini.readString(kBolum, QStringLiteral("Model")) == QLatin1String("1"));
    EdtDepoNo->setFocus();
}

// Gives one row per receipt, order and model: three lines with the same order and model show once,
// lines of orders 12 and 15 show twice. With model on, the account title comes through an inner
// join, so receipts whose account is not in v_carihesaplar drop out. The three texts go in by a
// single arg call, so a percent sign inside kosul is not taken for a placeholder.
QString TFrmUretimdenMalGiris::numaraAramaSql(bool model, const QString& kosul)
{
    // the lines made distinct on their own: the sort then carries three narrow columns
    return QStringLiteral("Select d.kokuesiparisno as siparisno, d.modelkod, b.hareketno as HareketNo, "
                          "b.depokod as DepoKod, b.aciklama as Aciklama, b.tarih as Tarih%1 "
                          "From sss_hr_basuretimdenmalgiris b Join (Select Distinct hareketno, kokuesiparisno, modelkod "
                          "From sss_hr_deturetimdenmalgiris) d On d.hareketno = b.hareketno%2 "
                          "Where %3 Order By b.hareketno, d.kokuesiparisno, d.modelkod")
        .arg(model ? QStringLiteral(", c.unvan") : QString(),
             model ? QStringLiteral(" Join v_carihesaplar c On c.kartno = b.carino") : QString(), kosul);
}

void TFrmUretimdenMalGiris::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    const bool model = chbModel->isChecked();
    // The width list has one entry per selected column: six, or seven when the account title is
    // added.
    if (ara(QStringLiteral("Edthareketno"), numaraAramaSql(model, servis().listeKosulu()), QStringLiteral("HareketNo"),
            model ? QStringLiteral("10,50,10,50,150,20,150") : QStringLiteral("10,50,10,50,150,20"), QString())) {
        Edthareketno->setText(Dm->gvListeleReturn1);
        // Setting the text does not count as leaving the field, so the exit step is called by hand
        // to act on the chosen number.
        EdthareketnoExit();
    }
}

int TFrmUretimdenMalGiris::urunEkleSecimi() const
{
    return userPrefs().UMGUrunEkle;
}

void TFrmUretimdenMalGiris::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Only the preference value 2 leads to production; every other value keeps the base picker.
    if (urunEkleSecimi() == 2)
        UretimdenSatirAl();
    else
        TFrmUretimGirisi::BtnUrunEkleClick();
}

void TFrmUretimdenMalGiris::EdtCariNoPropertiesButtonClick()
{
    // a filled field keeps its account: the user empties it to choose another
    if (!EdtCariNo->text().trimmed().isEmpty())
        return;
    TFrmUretimGirisi::EdtCariNoPropertiesButtonClick();
}

// Returning true consumes the double click, so the field does not also select a word. The call is
// guarded because exceptions must not escape into Qt's event handling.
bool TFrmUretimdenMalGiris::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtCariNo && e->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { EdtcariNoDblClick(); });
        return true;
    }
    return TFrmUretimGirisi::eventFilter(o, e);
}

void TFrmUretimdenMalGiris::EdtcariNoDblClick()
{
    const QString cari = EdtCariNo->text().trimmed();
    // Works only in browse mode with an account in the field; otherwise the double click does
    // nothing.
    if (glbDurum != Gozat || cari.isEmpty())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184100)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    if (!Screens::runAction(QStringLiteral("OzelCariEkraniAc"), {{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tag"), 184100}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Özel Cari Ekranı")));
}

bool TFrmUretimdenMalGiris::kayitHazirla(StokBelgesi& b)
{
    const bool yeni = glbDurum == Ekle;
    // Must run first: it reads the subcontractor's account again, and add mode then copies
    // FasonCari into the document.
    fasonYaz(b);
    // in add mode the subcontractor's account, whatever the field shows
    if (yeni)
        b.hesapNo = FasonCari;
    // the day's selling rates; a missing one is asked for here, outside the transaction
    const QDate bugun = TDm::GetSqlDate();
    // The order fixes the columns: USD goes to kur1, EUR to kur2 and GBP to kur3. Changing it
    // would store rates under the wrong currency.
    const char* const pbler[] = {"USD", "EUR", "GBP"};
    for (int i = 0; i < 3; ++i) {
        const double kur = Dm->KurBul(bugun, QString::fromLatin1(pbler[i]));
        // A rate that is zero or negative is stored as a null double, so a missing rate stays
        // distinct from a real one.
        b.ekBaslik.insert(QStringLiteral("kur%1").arg(i + 1), kur > 0 ? QVariant(kur) : QVariant(QMetaType(QMetaType::Double)));
    }
    // the model's cost in TL at the moment of saving
    for (StokSatiri& s : b.satirlar)
        s.ek.insert(QStringLiteral("maliyet"), s.modelKod.trimmed().isEmpty() ? 0.0 : Dm->GetModelMaliyetList(s.modelKod.trimmed(), {}));
    // The amount is worked out again from quantity and unit price at each save: 12 at 2.5 gives
    // 30, and a line without a price gives 0.
    for (StokSatiri& s : b.satirlar)
        s.ek.insert(QStringLiteral("tutar"), s.miktar * s.ek.value(QStringLiteral("birimfiyat")).toDouble());
    return true;
}

// Runs after the save, so only a warehouse that was really saved is offered by BtnEkleClick. A
// failed ini write is caught here and does not reach the caller.
void TFrmUretimdenMalGiris::kaydedildi(const StokBelgesi& b)
{
    guarded([&] { IniFile(formsIniPath()).writeString(kBolum, QStringLiteral("DepoKod"), b.depoKod); });
}

void TFrmUretimdenMalGiris::Fy1Click()
{
    foyGoster(false);
}

void TFrmUretimdenMalGiris::Barkod1Click()
{
    // the label template is the file the user's preferences name
    const QFileInfo sablon(userPrefs().glbBarkodYolu);
    // The label records are built by the callback from the form's own lines in mt into the table
    // it is handed, with progress passed through.
    etiket::yazdir(
        this, *frxReport2, *mtBarkod, sablon.absolutePath(), sablon.fileName(),
        [this](MemTable& kayitlar, const etiket::Ilerleme& ilerleme) {
            return malgiris::etiketKayitlari(*Dm, *mt, kayitlar, true, ilerleme);
        },
        [] { return etiket::Metinler{}; });
}

} // namespace talvo
