#pragma once
// The offset-voucher list: live free vouchers of a date range, one row per voucher, account
// and line description; and the per-user column visibility of list screens (grid_visible).
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

namespace talvo {

class OzelMahsupService {
public:
    explicit OzelMahsupService(TDm& dm) : m_dm(dm) {}

    enum class TarihSecimi { Tarih, SonGun, SonAy };
    // The two date texts of a choice ("dd.mm.yyyy"); nothing for "TARIH" (typed by hand).
    static std::optional<std::pair<QString, QString>> tarihAraligi(TarihSecimi secim, int gun, const QDate& bugun);

    // The list fields, made when missing.
    static void alanlar(MemTable& mt);
    // Vouchers dated between the two texts; a text that is not a date throws Error.
    void listele(const QString& tarih1, const QString& tarih2, MemTable& mt);

    // The columns `kullanici` has hidden on `form`.
    QSet<QString> gizliSutunlar(const QString& form, const QString& kullanici);
    // Stores one column's visibility for the user in one transaction (the old row goes); an
    // empty column name stores nothing and throws Error.
    void sutunGorunurlugu(const QString& form, const QString& sutun, bool gorunur, const QString& kullanici);
    // The update form of the chooser. The user's rows of `form` as the database gives them.
    QList<std::pair<QString, bool>> sutunSatirlari(const QString& form, const QString& kullanici);
    // A first show: one visible row per column in one transaction, keyed on form, column and
    // user (two workstations seeding at once leave one row each). Returns the rows written.
    int sutunlariTohumla(const QString& form, const QStringList& sutunlar, const QString& kullanici);
    // A move: the stored row only (a column without one stores nothing); an empty name throws.
    void sutunGorunurluguGuncelle(const QString& form, const QString& sutun, bool gorunur, const QString& kullanici);

private:
    TDm& m_dm;
};

} // namespace talvo
