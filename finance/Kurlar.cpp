/*
 * Shows the stored daily exchange rates in an editable grid, saves hand edits row by row and runs
 * the internet import. Rows travel from KurlarService into m_kurlar, which the grid displays; an
 * edited row goes back through postRow, which remembers the key it is now stored under. The import
 * writes through RateFeed instead, so the table is reloaded afterwards. The same object also works
 * while hidden, and the visibility checks keep messages and closing away from such runs. Preparing
 * has to come before use, either by showing the form or by calling GoruntuYok.
 */
#include "finance/Kurlar.h"

#include "core/Dm.h"
#include "finance/KurlarService.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFrmKurlar::TFrmKurlar(QWidget* parent)
    : TFBaseForm(parent), m_kurlar(std::make_unique<MemTable>()), m_feed(std::make_unique<RateFeed>(*Dm))
{
    setObjectName(QStringLiteral("FrmKurlar"));
    setWindowTitle(QStringLiteral("Kurlar"));
    Tag = 173100;
    // Must be filled before the currency column below takes it as its pick list. KurlarService
    // checks a row's currency against the same RateFeed list.
    ParaBirimleri = RateFeed::paraBirimleri();
    resize(560, 420);

    auto* layout = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVPb"), QStringLiteral("parabirimi"), QStringLiteral("Pb"), 50)
        ->setPickList(ParaBirimleri);
    dbgTV->addColumn(QStringLiteral("dbgTVAlisKur"), QStringLiteral("aliskur"), QStringLiteral("Alış Kur"), 110)
        ->setDisplayFormat(QStringLiteral("###,##0.0000"));
    dbgTV->addColumn(QStringLiteral("dbgTVSatisKur"), QStringLiteral("satiskur"), QStringLiteral("Satış Kur"), 110)
        ->setDisplayFormat(QStringLiteral("###,##0.0000"));
    // The effective rates have hidden columns, but postRow reads them from the table, so editing a
    // visible rate writes the loaded effective rates back unchanged.
    for (const char* name : {"ealiskur", "esatiskur"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(name), QString::fromLatin1(name),
                                         QString::fromLatin1(name), 110);
        c->setDisplayFormat(QStringLiteral("###,##0.0000"));
        c->setVisible(false);
    }
    dbgTV->setTable(m_kurlar.get());
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    // a hand edit is written when its row is left (or on "Kaydet"); a refused row keeps the cursor
    dbgTV->setRowPoster([this](int row) { return postRow(row); });
    // A new row starts on the feed's day with the first currency that has no rate yet. When every
    // currency has one, the currency starts empty and has to be chosen.
    dbgTV->setNewRowDefaults([this] {
        const QDate today = m_feed->today;
        return QVariantMap{{QStringLiteral("tarih"), today},
                           {QStringLiteral("parabirimi"), KurlarService(*Dm).firstCurrencyWithoutRate(today)}};
    });
    layout->addWidget(dbgTV, 1);

    auto* buttons = new QHBoxLayout;
    BtnInternettenOku = new QPushButton(QStringLiteral("İnternetten Oku"), cxGroupBox1);
    BtnInternettenOku->setObjectName(QStringLiteral("BtnInternettenOku"));
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addStretch(1);
    for (QPushButton* b : {BtnInternettenOku, BtnKaydet, BtnCikis})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connectGuarded(BtnInternettenOku, &QPushButton::clicked, this, [this] { BtnInternettenOkuClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

TFrmKurlar::~TFrmKurlar() = default;

// Rows arrive sorted by date and then currency, so selecting the last one puts the cursor on the
// newest day.
void TFrmKurlar::reload()
{
    KurlarService(*Dm).load(*m_kurlar);
    if (m_kurlar->rowCount() > 0)
        dbgTV->setCurrentRow(m_kurlar->rowCount() - 1);
}

// FormShow runs this too, so a hidden and a shown screen go through the same preparation. The grid
// layout is loaded under the key "Kurlar", the one FormClose saves it under.
void TFrmKurlar::GoruntuYok()
{
    m_feed->prepare();
    reload();
    Dm->LoadGrid(QString(), QStringLiteral("Kurlar"), this, dbgTV);
}

void TFrmKurlar::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { GoruntuYok(); });
}

void TFrmKurlar::FormClose()
{
    TFBaseForm::FormClose();
    guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("Kurlar"), dbgTV); });
}

namespace {

// An empty value becomes an invalid date. For tarih, saveRow refuses that; for kayitli_tarih, it
// means the row has not been stored yet.
QDate dateOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

} // namespace

// The true or false returned here tells the grid whether the row may be left. The currency is
// normalised first, so " usd" is saved and shown as "USD".
bool TFrmKurlar::postRow(int row)
{
    MemTable& t = *m_kurlar;
    const auto at = [&](const char* field) { return t.value(row, QString::fromLatin1(field)); };
    const QDate tarih = dateOf(at("tarih"));
    const QString pb = at("parabirimi").toString().trimmed().toUpper();
    try {
        // The stored currency is trimmed but keeps its case, because the service uses it to find
        // the existing row.
        KurlarService(*Dm).saveRow(tarih, pb, at("aliskur"), at("satiskur"), at("ealiskur"), at("esatiskur"),
                                   dateOf(at("kayitli_tarih")), at("kayitli_pb").toString().trimmed());
    } catch (const DbError& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return false;
    } catch (const Error& e) {
        Dialogs::messageDlg(e.message(), DlgType::Warning, {DlgButton::Ok});
        return false;
    }
    // from now on the row is stored under its own day and currency
    t.setValue(row, QStringLiteral("parabirimi"), pb);
    // Without this a new row could not be edited twice: the second save would still see no stored
    // key, find the row written by the first one and refuse it as a duplicate.
    t.setValue(row, QStringLiteral("kayitli_tarih"), tarih);
    t.setValue(row, QStringLiteral("kayitli_pb"), pb);
    return true;
}

// What the run did, in the user's words; the error's detail stays in the result.
QString TFrmKurlar::resultText(const RateFeed::Result& r)
{
    // Days read and days copied both count as progress. With 3 read and 2 copied, a completed run
    // gives two lines, while a stopped run puts the reason above them and adds that the remaining
    // days were not read. With no days at all, the text says either that today's rates are already
    // there or that the stored rates did not change.
    const int days = r.daysRead + r.daysCopied;
    QString done;
    if (r.daysRead > 0)
        done = QStringLiteral("%1 günün kurları internetten okundu.").arg(r.daysRead);
    if (r.daysCopied > 0)
        done += (done.isEmpty() ? QString() : QStringLiteral("\n")) +
                QStringLiteral("%1 gün için yayımlanmış kur yok; önceki günün kurları alındı.").arg(r.daysCopied);
    if (r.completed())
        return days == 0 ? QStringLiteral("Bugünün kurları zaten kayıtlı; okunacak gün yok.") : done;
    QString why;
    switch (r.stop) {
    case RateFeed::Stop::Network: why = QStringLiteral("kur sunucusuna ulaşılamadı"); break;
    case RateFeed::Stop::BadFile: why = QStringLiteral("kur dosyası beklenen biçimde değil"); break;
    case RateFeed::Stop::Database: why = QStringLiteral("kurlar veritabanına yazılamadı"); break;
    case RateFeed::Stop::NoFeed: why = QStringLiteral("kur adresi tanımlı değil"); break;
    case RateFeed::Stop::Busy: why = QStringLiteral("başka bir kayıt sürüyor, biraz sonra yeniden deneyin"); break;
    case RateFeed::Stop::None: break;
    }
    return QStringLiteral("Kurlar internetten okunamadı: %1.\n").arg(why) +
           (days == 0 ? QStringLiteral("Kayıtlı kurlar değişmedi.") : done + QStringLiteral("\nKalan günler okunmadı."));
}

void TFrmKurlar::BtnInternettenOkuClick()
{
    // a row being typed is written (or refused) before the import reloads the grid
    if (!dbgTV->postRow())
        return;
    if (splash)
        splash(RateFeed::yukleniyorText(), 0, true);
    // The callback is set again before each run and uses just the static splash, so it holds no
    // reference to this form.
    m_feed->onProgress = [](int position) {
        if (splash)
            splash(RateFeed::yukleniyorText(), position, true);
        // Lets the splash repaint during the long run. User input is held back, so a second click
        // cannot start another import inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // the splash goes away however the run ends; a failed run keeps what was stored and
    // the screen open
    const auto hideSplash = qScopeGuard([] {
        if (splash)
            splash(QString(), 0, false);
    });
    // Kept for lastResult(), which is how the caller of a hidden run can learn the outcome.
    m_last = m_feed->run();
    // Done after a failed run as well, since days read before the stop may already be stored.
    Dm->GunlukKurlar();
    reload();
    // The guard above fires when the function ends, which would be after the message box; hiding
    // the splash here keeps it from covering the message.
    if (splash)
        splash(QString(), 0, false);
    // the hidden runs (login, timer) say nothing; the screen tells what it did
    if (isVisible())
        Dialogs::messageDlg(resultText(m_last), m_last.completed() ? DlgType::Information : DlgType::Warning,
                            {DlgButton::Ok});
    // A completed import ends like "Kaydet" and closes a visible screen. After a failed one the
    // screen stays open for another try or for typing rates by hand.
    if (m_last.completed())
        BtnKaydetClick();
}

void TFrmKurlar::BtnKaydetClick()
{
    // Hidden before the row is posted, because a refused row opens a message box.
    if (splash)
        splash(QString(), 0, false);
    // the row being edited or inserted is written first; one that cannot be stored says why
    // and keeps the screen open
    if (!dbgTV->postRow())
        return;
    // A hidden import also gets here, and then there is nothing to close.
    if (isVisible())
        close();
}

// Unlike "Kaydet", this does not post the row being edited before closing.
void TFrmKurlar::BtnCikisClick()
{
    close();
}

// The hook opens the screen by its registered name, so both names must stay the same.
void registerKurlarScreen()
{
    Screens::add(QStringLiteral("TFrmKurlar"), [](QWidget* parent) { return new TFrmKurlar(parent); });
    TDm::onKurlarEkrani = [] { Screens::showModal(QStringLiteral("TFrmKurlar")); };
}

} // namespace talvo
