/*
 * Reads text column lengths from Firebird's system tables and cuts what an edit holds beyond a
 * given length. metinSiniri picks the signal by widget type; after a cut, each handler shows the
 * same message through guarded.
 */
#include "platform/MetinSiniri.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace talvo {

QHash<QString, int> metinKolonUzunluklari(DbConnection& db, const QString& tablo)
{
    QHash<QString, int> out;
    // System tables hold unquoted names in upper case and pad them with blanks, hence toUpper on
    // the way in and trim on the way out. The length counts characters, not bytes.
    SqlQuery q = db.query(QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$character_length from rdb$relation_fields rf "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = :t and f.rdb$field_type in (14, 37)"));
    q.bind(QStringLiteral("t"), tablo.toUpper()).exec();
    while (q.next())
        out.insert(q.value(0).toString().toLower(), q.value(1).toInt());
    return out;
}

QString metinSiniriMesaji(const QString& alanAdi, int uzunluk)
{
    return QStringLiteral("%1 en çok %2 karakter olabilir; fazlası kesildi.").arg(alanAdi).arg(uzunluk);
}

namespace {

void sinirla(QLineEdit* e, int uzunluk, const QString& alanAdi)
{
    // textEdited comes from the user only (typing, pasting), never from a load
    QObject::connect(e, &QLineEdit::textEdited, e, [e, uzunluk, alanAdi](const QString& t) {
        if (t.size() <= uzunluk)
            return;
        // setText does not emit textEdited, so the cut does not call this handler again. With a
        // limit of 5, "ABCDEFG" becomes "ABCDE".
        e->setText(t.left(uzunluk));
        guarded([&] { Dialogs::showMessage(metinSiniriMesaji(alanAdi, uzunluk)); });
    });
}

} // namespace

void metinSiniri(QWidget* edit, int uzunluk, const QString& alanAdi)
{
    if (!edit || uzunluk <= 0)
        return;
    // A combo box that is not editable has no line edit and stays as it is.
    if (auto* c = qobject_cast<QComboBox*>(edit)) {
        if (c->lineEdit())
            sinirla(c->lineEdit(), uzunluk, alanAdi);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(edit)) {
        sinirla(e, uzunluk, alanAdi);
        return;
    }
    auto* m = qobject_cast<QPlainTextEdit*>(edit);
    if (!m)
        return;
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, uzunluk, alanAdi] {
        const QString t = m->toPlainText();
        if (t.size() <= uzunluk)
            return;
        {
            // setPlainText emits textChanged, so without the blocker the cut would run this
            // handler again. It also puts the cursor at the start, hence the move to the end.
            const QSignalBlocker sessiz(m);
            m->setPlainText(t.left(uzunluk));
            m->moveCursor(QTextCursor::End);
        }
        // a load that writes a longer text (stored before the limit) is cut the same way
        guarded([&] { Dialogs::showMessage(metinSiniriMesaji(alanAdi, uzunluk)); });
    });
}

} // namespace talvo
