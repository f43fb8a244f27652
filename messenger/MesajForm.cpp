/*
 * Builds and runs the conversation window between the current user and one partner. The opener
 * sets Gonderen, Gonderilen and Unvan before showing the form, because the first show event copies
 * them into the title and loads the conversation. Yenile reads the rows through MesajService into
 * m_mt, tabloyuGoster draws the grid from m_mt alone, and then the partner's messages are marked
 * seen. The send button and the Enter key both end in BtnGonderClick, which stores the text and
 * calls Yenile, so a new message appears by being read back.
 */
#include "messenger/MesajForm.h"

#include "messenger/Dm.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace mesaj {

namespace {

constexpr int kMetinSiniri = 255;   // what the grid and its hint show of a message

// the two marks: 1 = not yet seen by its recipient, 0 = seen
QIcon isaretResmi(int isaret)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (isaret == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x80, 0x10));
        p.drawEllipse(QRectF(3, 3, 10, 10));
    } else {
        p.setPen(QPen(QColor(0x20, 0x90, 0x30), 2.5));
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
    }
    return QIcon(pm);
}

} // namespace

TFMesajForm::TFMesajForm(TDm& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("MesajForm"));
    // Closing deletes the form later through the event loop, so a form that will be closed has to
    // live on the heap, and its opener must not keep a plain pointer past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(391, 330);

    m_mt.setObjectName(QStringLiteral("mt"));
    // The field order has to match the value list Yenile passes to appendRow: Id, Tarih, Saat,
    // Mesaj, Isaret, BS.
    m_mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::LongLong));
    m_mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    m_mt.addField(QStringLiteral("Saat"), QMetaType(QMetaType::QTime), QStringLiteral("hh:nn:ss"));
    m_mt.addField(QStringLiteral("Mesaj"));
    m_mt.addField(QStringLiteral("Isaret"), QMetaType(QMetaType::Int));
    m_mt.addField(QStringLiteral("BS"), QMetaType(QMetaType::Int));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("Panel1"));
    ust->setFixedHeight(41);
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(2, 2, 2, 2);
    auto* resim = new QLabel(ust);
    resim->setObjectName(QStringLiteral("Image1"));
    resim->setFixedSize(38, 35);
    resim->setScaledContents(true);
    resim->setPixmap(isaretResmi(1).pixmap(38, 35));
    ul->addWidget(resim);
    lbKullanici = new QLabel(ust);
    lbKullanici->setObjectName(QStringLiteral("lbKullanici"));
    QFont f = lbKullanici->font();
    f.setPixelSize(13);
    lbKullanici->setFont(f);
    ul->addWidget(lbKullanici, 1);
    auto* kucult = new QPushButton(QStringLiteral("-"), ust);
    kucult->setObjectName(QStringLiteral("cxButton1"));
    kucult->setFixedWidth(28);
    kucult->hide();
    connect(kucult, &QPushButton::clicked, this, &QWidget::showMinimized);
    ul->addWidget(kucult);
    auto* kapat = new QPushButton(QStringLiteral("X"), ust);
    kapat->setObjectName(QStringLiteral("BtnCikis"));
    kapat->setFixedWidth(28);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    ul->addWidget(kapat);
    lay->addWidget(ust);

    dbgTV = new QTableWidget(0, 6, this);
    dbgTV->setObjectName(QStringLiteral("dbgTV"));
    dbgTV->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Mesaj"),
                                      QString(), QStringLiteral("BS"), QStringLiteral("Id")});
    dbgTV->setColumnHidden(4, true);
    dbgTV->setColumnHidden(5, true);
    dbgTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgTV->verticalHeader()->hide();
    dbgTV->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all sections, which would otherwise put the message column back
    // to ResizeToContents.
    dbgTV->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    dbgTV->setWordWrap(true);
    lay->addWidget(dbgTV, 1);

    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("Panel2"));
    alt->setFixedHeight(104);
    auto* al = new QHBoxLayout(alt);
    al->setContentsMargins(2, 2, 2, 2);
    EdtMetin = new QPlainTextEdit(alt);
    EdtMetin->setObjectName(QStringLiteral("EdtMetin"));
    EdtMetin->setFixedWidth(302);
    // Keys arrive at the editor itself but mouse presses at its viewport, so eventFilter has to
    // watch both objects.
    EdtMetin->installEventFilter(this);
    EdtMetin->viewport()->installEventFilter(this);
    al->addWidget(EdtMetin);
    BtnGonder = new QPushButton(QStringLiteral("Gönder"), alt);
    BtnGonder->setObjectName(QStringLiteral("BtnGonder"));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter elsewhere in
    // the dialog could then press this one.
    BtnGonder->setAutoDefault(false);
    BtnGonder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    talvo::connectGuarded(BtnGonder, &QPushButton::clicked, this, [this] { BtnGonderClick(); });
    al->addWidget(BtnGonder);
    lay->addWidget(alt);
}

void TFMesajForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_gosterildi)
        return;
    // Set before the load, so later show events, such as one after hiding the form, neither load
    // again nor retry a load that failed.
    m_gosterildi = true;
    talvo::guarded([this] { FormShow(); });
}

void TFMesajForm::FormShow()
{
    setWindowTitle(QStringLiteral(" Mesaj Formu (") + Gonderen + QLatin1Char(')'));
    lbKullanici->setText(Gonderen + QStringLiteral(" - ") + Unvan);
    EdtMetin->setFocus();
    Yenile();
}

void TFMesajForm::Yenile()
{
    // The grid is emptied before the read, so rows of an earlier load are not left standing if the
    // query throws.
    m_mt.clear();
    tabloyuGoster();
    MesajService servis(m_dm);
    const QList<KonusmaSatiri> satirlar = servis.konusma(Gonderen, Gonderilen);
    for (const KonusmaSatiri& s : satirlar)
        m_mt.appendRow(QVariantList{s.Id, s.Tarih, s.Saat, s.Mesaj, s.Isaret, s.BS});
    tabloyuGoster();
    // the marks stay as loaded: what is seen now for the first time still shows unseen
    servis.gorulduIsaretle(satirlar, m_dm.glbKullaniciAdi);
}

void TFMesajForm::tabloyuGoster()
{
    // Drawn once on the first call and shared by the later ones; a QPixmap needs the running
    // application, so these can't be namespace constants.
    static const QIcon gorulmedi = isaretResmi(1);
    static const QIcon goruldu = isaretResmi(0);
    dbgTV->setRowCount(0);
    dbgTV->setRowCount(m_mt.rowCount());
    for (int r = 0; r < m_mt.rowCount(); ++r) {
        const int bs = m_mt.value(r, QStringLiteral("BS")).toInt();
        const QString metin = m_mt.value(r, QStringLiteral("Mesaj")).toString().left(kMetinSiniri);
        // One text per grid column: 0 date, 1 time, 2 message, 3 empty for the icon, 4 BS, 5 Id.
        // The order has to agree with the header labels and with the hidden columns 4 and 5.
        const QStringList metinler{m_mt.value(r, QStringLiteral("Tarih")).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                   m_mt.value(r, QStringLiteral("Saat")).toTime().toString(QStringLiteral("HH:mm:ss")),
                                   metin, QString(), QString::number(bs),
                                   m_mt.value(r, QStringLiteral("Id")).toString()};
        const QColor renk = bs == 1 ? QColor(Qt::blue) : QColor(Qt::darkGreen);
        for (int c = 0; c < metinler.size(); ++c) {
            auto* it = new QTableWidgetItem(metinler.at(c));
            it->setForeground(renk);
            if (c == 2)
                it->setToolTip(metin);
            if (c == 3)
                it->setIcon(m_mt.value(r, QStringLiteral("Isaret")).toInt() == 1 ? gorulmedi : goruldu);
            dbgTV->setItem(r, c, it);
        }
    }
    dbgTV->resizeRowsToContents();
    if (m_mt.rowCount() > 0)
        dbgTV->scrollToBottom();
}

void TFMesajForm::BtnGonderClick()
{
    QString metin = EdtMetin->toPlainText();
    if (metin.isEmpty())
        return;
    // Enter leaves a line break in the memo after a send, so a break followed by "selam" is stored
    // as "selam". Just one is removed; a second leading break stays in the text.
    if (metin.startsWith(QLatin1Char('\n'))) {
        metin.remove(0, 1);
        EdtMetin->setPlainText(metin);
    }
    // A memo that held only that line break is empty by now and sends nothing.
    if (metin.isEmpty())
        return;
    // Gonderen holds the partner and Gonderilen the current user, as in the received messages, so
    // a send passes them the other way round.
    MesajService(m_dm).gonder(Gonderilen, Gonderen, metin);
    Yenile();
}

bool TFMesajForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtMetin->viewport() && e->type() == QEvent::MouseButtonPress) {
        EdtMetin->clear();
    } else if (o == EdtMetin && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // With an empty memo Enter sends nothing and just adds its line break.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !EdtMetin->toPlainText().isEmpty()) {
            talvo::guarded([this] { BtnGonderClick(); });
            EdtMetin->clear();
            EdtMetin->moveCursor(QTextCursor::Start);
            EdtMetin->setFocus();
            // not consumed: the memo takes the key as its line break, which the next send drops
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace mesaj
