#pragma once
// The condition of a report query, built in the screen's order from its ticked filters: the
// fixed base, picked codes, a date range, states, filter currencies, two-way choices, amount
// ranges, card rights and the order. Typed dates and amounts are bound as parameters; picked
// codes come through TDm::GetFilter (quoted literals, quotes doubled); column names only
// through sqlIdentifier, so no typed text reaches the statement unquoted.
#include "core/Dm.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talvo {

class RaporKosulu {
public:
    // base: the join and fixed restrictions ("bf.silindi = 0 and ..."); onek: the start of
    // the parameter names (two conditions of one statement, as in a union, need two).
    explicit RaporKosulu(QString taban = {}, QString onek = QStringLiteral("rk"));

    // Picked codes: "A,B" a membership test, "A arasında B" an inclusive range; an empty text
    // adds nothing.
    RaporKosulu& secim(const QString& kolon, const QString& metin);
    // The same split as secim (GetFilter's), every code a bound value.
    RaporKosulu& secimBagli(const QString& kolon, const QString& metin);
    // The column is one of the values, each bound; an empty list adds nothing.
    RaporKosulu& listede(const QString& kolon, const QStringList& degerler);
    // Texts beginning with `onek`, bound ("_" and "%" are plain characters there).
    RaporKosulu& baslayan(const QString& kolon, const QString& onek);
    // Both days included.
    RaporKosulu& tarihAraligi(const QString& kolon, const QDate& ilk, const QDate& son);
    // The state check-combo's items ("Hepsi", "1", "2", "3"): nothing with "Hepsi" or none ticked.
    RaporKosulu& durum(const QString& kolon, const QList<TDm::CheckItem>& ogeler);
    // The ticked filter currencies ORed; "Hepsi" never counts, nothing ticked adds nothing.
    RaporKosulu& paraBirimleri(const QString& kolon, const QStringList& isaretli);
    // A two-way choice: a condition only with exactly one of the two ticked.
    RaporKosulu& ikiYonlu(bool birinci, bool ikinci, const QString& birinciKosul, const QString& ikinciKosul);
    RaporKosulu& tutarAraligi(const QString& kolon, double alt, double ust);
    // A fixed condition of the screen (card rights from TDm::Get<Kind>KartFiltre and the like).
    RaporKosulu& ekle(const QString& kosul);
    // A fixed condition with one value: "%1" in `kalip` stands for the bound parameter.
    RaporKosulu& ekle(const QString& kalip, const QVariant& deger);
    RaporKosulu& sira(const QString& orderBy);

    // "where <base> and ..."; "where 1=1" without any condition.
    QString where() const;
    // The conditions after the base, each led by " and ".
    QString kosullar() const { return m_kosul; }
    QString orderBy() const { return m_sira.isEmpty() ? QString() : QStringLiteral(" order by ") + m_sira; }
    const QVariantMap& params() const { return m_params; }

    // A typed "dd.mm.yyyy" date, checked before any query: a text that is no date throws
    // Error "Geçersiz tarih: ...".
    static QDate tarih(const QString& metin);
    // A typed amount in the session format: throws Error "Geçersiz tutar: ..." otherwise.
    static double tutar(const QString& metin);

private:
    QString parametre(const QVariant& v);

    QString m_taban, m_onek, m_kosul, m_sira;
    QVariantMap m_params;
};

} // namespace talvo
