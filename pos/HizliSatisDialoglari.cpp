/*
 * Implements small modal dialogs with touch keys, along with helpers that place windows on a
 * monitor. Each static sor builds its dialog on the stack, runs it through pos::modalGoster, and
 * returns either whether it was accepted or the optional `sonuc`, which is filled only on
 * confirmation. Payment type, installment count and date are written straight into the receipt
 * behind m_hedef when there is one; amount and bank go back to the caller. tuslariKur wires the
 * digit and delete keys itself but leaves BtnGiris for the owning dialog to connect.
 */
#include "pos/HizliSatisDialoglari.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisFisi.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace talvo {

namespace pos {

int monitorlar()
{
    // monitorSayisi, when set, replaces Qt's own screen count, so the number returned can differ
    // from the screens monitorAlani has to choose from.
    return monitorSayisi ? monitorSayisi() : int(QGuiApplication::screens().size());
}

// An index outside the list falls back to the first screen, and no screens at all gives an empty
// rectangle. With two screens, 1 yields the second and 5 the first.
QRect monitorAlani(int i)
{
    const QList<QScreen*> ekranlar = QGuiApplication::screens();
    if (i >= 0 && i < ekranlar.size())
        return ekranlar.at(i)->geometry();
    return ekranlar.isEmpty() ? QRect() : ekranlar.first()->geometry();
}

void monitoreTasi(QWidget* w, int monitor)
{
    // With a single monitor or a negative index the window stays where it is. Otherwise only its
    // position changes, not its size.
    if (monitorlar() > 1 && monitor >= 0)
        w->move(monitorAlani(monitor).topLeft());
}

} // namespace pos

namespace {

// Enter in a field or list confirms like the OK key.
class EnterFiltresi : public QObject {
public:
    EnterFiltresi(QObject* parent, std::function<void()> onay) : QObject(parent), m_onay(std::move(onay)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Qt reports the main Enter key as Key_Return and the numeric pad's as Key_Enter, so
            // both are tested.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // The callback may throw, as TFHizliSatisTaksit::Onayla does on unreadable text,
                // and Qt does not support exceptions leaving an event handler; hence the guarded
                // call. Returning true afterwards consumes the key, so the widget and the dialog
                // do not handle it again.
                guarded(m_onay);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_onay;
};

void enterIleOnayla(QWidget* w, std::function<void()> onay)
{
    // The filter is a child of the widget it watches, so Qt deletes it along with that widget.
    w->installEventFilter(new EnterFiltresi(w, std::move(onay)));
}

QPushButton* tamamDugmesi(QDialog* d, QLayout* l, const std::function<void()>& onay)
{
    auto* b = new QPushButton(QStringLiteral("TAMAM"), d);
    b->setObjectName(QStringLiteral("BtnTamam"));
    b->setAutoDefault(false);
    l->addWidget(b);
    connectGuarded(b, &QPushButton::clicked, d, onay);
    return b;
}

} // namespace

// Builds the keypad and appends it to the dialog's layout. The dialog must already have a box
// layout, because the cast at the end is unchecked; both callers create a QVBoxLayout first. Keys
// work on the end of the text, whatever the cursor position.
void DokunmatikTuslar::tuslariKur(QDialog* d, QLineEdit* alan, bool sifirSilinir)
{
    auto* g = new QGridLayout;
    // The position in this array is the digit itself, so the order must not change.
    static const char* const adlar[] = {"BtnSifir", "BtnBir", "BtnIki", "BtnUc", "BtnDort",
                                        "BtnBes", "BtnAlti", "BtnYedi", "BtnSekiz", "BtnDokuz"};
    for (int n = 0; n <= 9; ++n) {
        auto* b = new QPushButton(QString::number(n), d);
        b->setObjectName(QLatin1String(adlar[n]));
        b->setAutoDefault(false);
        b->setMinimumSize(60, 50);
        // Digits 1 to 9 fill the first three rows and 0 sits in the middle of the fourth. For 5,
        // pos is 4, which gives row 1, column 1; for 0, pos is 10, which gives row 3, column 1,
        // between Sil and Giriş.
        const int pos = n == 0 ? 10 : n - 1;
        g->addWidget(b, pos / 3, pos % 3);
        QObject::connect(b, &QPushButton::clicked, d, [alan, n, sifirSilinir] {
            // Only a field holding exactly "0" is cleared first: pressing 5 then gives "5",
            // whereas without sifirSilinir it gives "05".
            if (sifirSilinir && alan->text() == QLatin1String("0"))
                alan->clear();
            alan->setText(alan->text() + QString::number(n));
        });
    }
    BtnSilme = new QPushButton(QStringLiteral("Sil"), d);
    BtnSilme->setObjectName(QStringLiteral("BtnSilme"));
    BtnSilme->setAutoDefault(false);
    g->addWidget(BtnSilme, 3, 0);
    QObject::connect(BtnSilme, &QPushButton::clicked, d, [alan] {
        if (!alan->text().isEmpty())
            alan->setText(alan->text().chopped(1));
    });
    BtnGiris = new QPushButton(QStringLiteral("Giriş"), d);
    BtnGiris->setObjectName(QStringLiteral("BtnGiris"));
    BtnGiris->setAutoDefault(false);
    g->addWidget(BtnGiris, 3, 2);
    static_cast<QBoxLayout*>(d->layout())->addLayout(g);
}

// ---- amount keypad ------------------------------------------------------------------

TFHizliSatisTutar::TFHizliSatisTutar(double onDeger, QWidget* parent)
    : HizliSatisPenceresi(nullptr, Hazirlik::HerGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisTutar"));
    setWindowTitle(QStringLiteral("Tutar"));
    auto* l = new QVBoxLayout(this);
    EdtTutar = new QLineEdit(fmt::formatFloat(QStringLiteral("###,##0.00"), onDeger), this);
    EdtTutar->setObjectName(QStringLiteral("EdtTutar"));
    l->addWidget(EdtTutar);
    tuslariKur(this, EdtTutar, true);
    connectGuarded(BtnGiris, &QPushButton::clicked, this, [this] { Onayla(); });
    enterIleOnayla(EdtTutar, [this] { Onayla(); });
}

void TFHizliSatisTutar::Onayla()
{
    double v = 0;
    try {
        v = fmt::parseAmount(EdtTutar->text());
    } catch (const ConvertError&) {
        Dialogs::showMessage(QStringLiteral("Girilen tutar okunamadı: ") + EdtTutar->text());
        EdtTutar->setFocus();
        EdtTutar->selectAll();
        return;
    }
    // Reached only after the text was parsed, so closing the keypad after a failed attempt still
    // makes sor return nullopt.
    sonuc = v;
    accept();
}

void TFHizliSatisTutar::gosterildi()
{
    // With the preset selected, the first character typed on a keyboard replaces it.
    EdtTutar->setFocus();
    EdtTutar->selectAll();
}

std::optional<double> TFHizliSatisTutar::sor(double onDeger, QWidget* parent)
{
    TFHizliSatisTutar d(onDeger, parent);
    pos::modalGoster(&d);
    // The dialog's result code is not needed, because `sonuc` is filled only on the path that
    // accepts.
    return d.sonuc;
}

// ---- payment type -------------------------------------------------------------------

TFHizliSatisOdemeTuru::TFHizliSatisOdemeTuru(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::HerGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisOdemeTuru"));
    setWindowTitle(QStringLiteral("Ödeme Türü"));
    auto* l = new QVBoxLayout(this);
    LstOdemeTuru = new QListWidget(this);
    LstOdemeTuru->setObjectName(QStringLiteral("LstOdemeTuru"));
    // BtnTamamClick decides by row number, so Peşin must stay at row 0 and Taksit at row 1.
    LstOdemeTuru->addItems({QStringLiteral("Peşin"), QStringLiteral("Taksit")});
    LstOdemeTuru->setCurrentRow(0);
    l->addWidget(LstOdemeTuru);
    BtnTamam = tamamDugmesi(this, l, [this] { BtnTamamClick(); });
    enterIleOnayla(LstOdemeTuru, [this] { BtnTamamClick(); });
}

void TFHizliSatisOdemeTuru::BtnTamamClick()
{
    // Any row other than 1 counts as cash, including -1 when nothing is selected.
    if (m_hedef)
        m_hedef->fis().planYaz(LstOdemeTuru->currentRow() != 1);
    accept();
}

bool TFHizliSatisOdemeTuru::sor(HizliSatisArayuz* hedef, QWidget* parent)
{
    TFHizliSatisOdemeTuru d(hedef, parent);
    return pos::modalGoster(&d) == QDialog::Accepted;
}

// ---- installment count --------------------------------------------------------------

TFHizliSatisTaksit::TFHizliSatisTaksit(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::HerGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisTaksit"));
    setWindowTitle(QStringLiteral("Taksit Adedi"));
    auto* l = new QVBoxLayout(this);
    // Starts from the receipt's current count, or from 1 when there is no till.
    EdtTaksit = new QLineEdit(QString::number(hedef ? hedef->fis().KTaksit : 1), this);
    EdtTaksit->setObjectName(QStringLiteral("EdtTaksit"));
    l->addWidget(EdtTaksit);
    tuslariKur(this, EdtTaksit, false);
    connectGuarded(BtnGiris, &QPushButton::clicked, this, [this] { Onayla(); });
    enterIleOnayla(EdtTaksit, [this] { Onayla(); });
}

void TFHizliSatisTaksit::Onayla()
{
    // The conversion comes before the write and accept, so if it throws, the receipt's KTaksit is
    // unchanged and the dialog stays open.
    const int n = fmt::strToInt(EdtTaksit->text());
    if (m_hedef)
        m_hedef->fis().KTaksit = n;
    accept();
}

void TFHizliSatisTaksit::gosterildi()
{
    EdtTaksit->setFocus();
    EdtTaksit->selectAll();
}

bool TFHizliSatisTaksit::sor(HizliSatisArayuz* hedef, QWidget* parent)
{
    TFHizliSatisTaksit d(hedef, parent);
    return pos::modalGoster(&d) == QDialog::Accepted;
}

// ---- receipt date -------------------------------------------------------------------

TFHizliSatisTarihUpd::TFHizliSatisTarihUpd(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::HerGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisTarihUpd"));
    setWindowTitle(QStringLiteral("Tarih Değiştir"));
    auto* l = new QVBoxLayout(this);
    DTarih = new QDateEdit(this);
    DTarih->setObjectName(QStringLiteral("DTarih"));
    DTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DTarih->setCalendarPopup(true);
    // Without a valid receipt date the editor keeps its own default date.
    if (hedef && hedef->fis().DTarih.isValid())
        DTarih->setDate(hedef->fis().DTarih);
    l->addWidget(DTarih);
    BtnTamam = tamamDugmesi(this, l, [this] { BtnTamamClick(); });
}

void TFHizliSatisTarihUpd::BtnTamamClick()
{
    if (m_hedef)
        m_hedef->fis().DTarih = DTarih->date();
    accept();
}

bool TFHizliSatisTarihUpd::sor(HizliSatisArayuz* hedef, QWidget* parent)
{
    TFHizliSatisTarihUpd d(hedef, parent);
    return pos::modalGoster(&d) == QDialog::Accepted;
}

// ---- POS bank -----------------------------------------------------------------------

TFHizliSatisBanka::TFHizliSatisBanka(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::HerGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisBanka"));
    setWindowTitle(QStringLiteral("Pos Banka"));
    auto* l = new QVBoxLayout(this);
    LstBanka = new QListWidget(this);
    LstBanka->setObjectName(QStringLiteral("LstBanka"));
    l->addWidget(LstBanka);
    if (hedef)
        LstBanka->addItems(hedef->kkBankalar());
    // An empty list gets row -1, meaning no selection, which BtnTamamClick checks for.
    LstBanka->setCurrentRow(LstBanka->count() > 0 ? 0 : -1);
    BtnTamam = tamamDugmesi(this, l, [this] { BtnTamamClick(); });
    enterIleOnayla(LstBanka, [this] { BtnTamamClick(); });
}

void TFHizliSatisBanka::BtnTamamClick()
{
    // With no row selected the dialog still closes as accepted, but `sonuc` stays empty, so sor
    // returns nullopt just as it does after a cancel.
    if (LstBanka->currentRow() >= 0)
        sonuc = LstBanka->currentRow();
    accept();
}

// Rebuilds the list on showing, so it reflects the till's banks at that moment rather than at
// construction. The selection returns to the first entry.
void TFHizliSatisBanka::gosterildi()
{
    LstBanka->clear();
    if (m_hedef)
        LstBanka->addItems(m_hedef->kkBankalar());
    if (LstBanka->count() > 0)
        LstBanka->setCurrentRow(0);
}

// The number returned is a position in the till's kkBankalar list, so the caller must apply it to
// that list in the same order.
std::optional<int> TFHizliSatisBanka::sor(HizliSatisArayuz* hedef, QWidget* parent)
{
    TFHizliSatisBanka d(hedef, parent);
    pos::modalGoster(&d);
    return d.sonuc;
}

} // namespace talvo
