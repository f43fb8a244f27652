/*
 * Checks and carries out the two ways to set a new password: with the old password, or with the
 * recorded question and answer. Both read the row through DbBaglanti, verify in the program, and
 * then update through DbWrite in one transaction. The update repeats the verified value in its
 * where clause, so a row changed in between is not overwritten. Input the user can correct returns
 * as a Sonuc; a lost race throws.
 */
#include "shell/PasswordService.h"

#include "core/Dm.h"
#include "platform/Settings.h"

namespace talvo {

namespace {

// An omitted answer stays an empty string instead of becoming the hash of one.
QString hashOrEmpty(const QString& plain)
{
    return plain.isEmpty() ? QString() : PasswordHash::hash(plain);
}

PasswordService::Sonuc ret(const char* mesaj, PasswordService::Alan alan)
{
    // The messages hold Turkish letters as UTF-8 bytes, so they need fromUtf8; a Latin-1
    // conversion would garble them.
    return {QString::fromUtf8(mesaj), alan};
}

// The checks both forms share for the new password and its repetition.
PasswordService::Sonuc yeniParolaKontrol(const QString& yeni, const QString& tekrar)
{
    using A = PasswordService::Alan;
    if (yeni.isEmpty())
        return ret("Yeni Parola Alanını Kontrol Ediniz!", A::YeniParola);
    if (tekrar.isEmpty())
        return ret("Yeni Parola Tekrar Alanını Kontrol Ediniz!", A::YeniParolaTekrar);
    // Compared before the length, so "abc" with "abd" is reported as a mismatch, and "abc" twice
    // as too short.
    if (yeni != tekrar)
        return ret("Yeni Parolalar Uyuşmuyor!", A::YeniParolaTekrar);
    if (!PasswordService::uzunlukUygun(yeni))
        return ret("Parola min:4 - mak:9 karakter olmalıdır!", A::YeniParola);
    return {};
}

} // namespace

PasswordService::PasswordService(TDm& dm) : m_dm(dm) {}

QStringList PasswordService::sorular()
{
    // The positions are stored in the database: new questions go at the end, and reordering would
    // change what existing users have recorded.
    return {QString(), QStringLiteral("Aracınızın Plakası"), QStringLiteral("Öğretmeninizin Adı"),
            QStringLiteral("Evcil Hayvanınızın Adı"), QStringLiteral("En Sevdiğiniz Yemek"),
            QStringLiteral("Çocukluk Kahramanınız")};
}

bool PasswordService::uzunlukUygun(const QString& parola)
{
    // Both limits are inclusive. size() counts UTF-16 units, so a character outside the basic
    // plane counts as two.
    return parola.size() >= 4 && parola.size() <= 9;
}

PasswordService::Sonuc PasswordService::degistir(const QString& user, const QString& eski, const QString& yeni,
                                                 const QString& tekrar, int gsoru, const QString& gcevap)
{
    if (eski.isEmpty())
        return ret("Eski Parola Alanını Kontrol Ediniz!", Alan::EskiParola);
    if (Sonuc s = yeniParolaKontrol(yeni, tekrar); !s.tamam())
        return s;

    // A salted hash cannot be matched in SQL, so the stored value is fetched and verified here.
    const QVariant stored =
        m_dm.DbBaglanti.scalar(QStringLiteral("select parola from kullanici where kullaniciadi=:kullaniciadi"),
                               {{QStringLiteral("kullaniciadi"), user}});
    // An unknown user and a null password get the same message as a wrong password.
    if (!stored.isValid() || stored.isNull() || !PasswordHash::verify(stored.toString(), eski))
        return ret("Mevcut Parolanız Hatalı!", Alan::EskiParola);

    const QString parola = PasswordHash::hash(yeni);
    const QString cevap = hashOrEmpty(gcevap);
    // Valid indexes are 0 to 5. Anything else, such as the -1 of a combo box without a selection,
    // is recorded as 0, which hatirlat refuses.
    const int soru = gsoru >= 0 && gsoru < sorular().size() ? gsoru : 0;
    m_dm.writeTransaction([&] {
        // the password checked above must still be the stored one
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("update kullanici set parola=:parola, gsoru=:gsoru, gcevap=:gcevap "
                           "where kullaniciadi=:kullaniciadi and parola=:eski"),
            {{QStringLiteral("parola"), parola},
             {QStringLiteral("gsoru"), soru},
             {QStringLiteral("gcevap"), cevap},
             {QStringLiteral("kullaniciadi"), user},
             {QStringLiteral("eski"), stored.toString()}});
        // No row matches when the password changed after it was read. Throwing inside the
        // transaction rolls it back.
        if (n != 1)
            throw Error(QStringLiteral("Parola bu arada başka bir yerde değiştirildi."));
    });
    return {};
}

PasswordService::Sonuc PasswordService::hatirlat(const QString& user, int gsoru, const QString& cevap,
                                                 const QString& yeni, const QString& tekrar)
{
    // a name longer than the column is no user either
    const QVariant var = TDm::kodDegeri(m_dm.DbBaglanti, QStringLiteral("select 1 from kullanici where kullaniciadi=:k"),
                                        {{QStringLiteral("k"), user}});
    if (!var.isValid())
        return ret("Kayıt Bulunamadı!", Alan::Yok);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select gsoru, gcevap from kullanici where kullaniciadi=:kullaniciadi"));
    q.bind(QStringLiteral("kullaniciadi"), user).exec();
    if (!q.next())
        return ret("Kayıt Bulunamadı!", Alan::Yok);
    const int kayitliSoru = q.value(0).toInt();
    const QVariant kayitliCevap = q.value(1);
    // The test for 0 comes first: without it, the blank entry would match a user who has recorded
    // no question.
    if (kayitliSoru == 0 || gsoru != kayitliSoru)
        return ret("Güvenlik Sorusu Doğru Değil!", Alan::Guvenlik);
    if (cevap.isEmpty() || kayitliCevap.isNull() || !PasswordHash::verify(kayitliCevap.toString(), cevap))
        return ret("Güvenlik Cevabı Doğru Değil!", Alan::GuvenlikCevap);
    // Unlike in degistir, the new password is checked last, so a wrong question or answer is
    // reported before a bad password.
    if (Sonuc s = yeniParolaKontrol(yeni, tekrar); !s.tamam())
        return s;

    const QString parola = PasswordHash::hash(yeni);
    // an answer still kept in clear text is stored hashed with this write
    const QString yeniCevap =
        PasswordHash::isHash(kayitliCevap.toString()) ? kayitliCevap.toString() : PasswordHash::hash(cevap);
    m_dm.writeTransaction([&] {
        const int n = m_dm.DbWrite.exec(QStringLiteral("update kullanici set parola=:parola, gcevap=:yenicevap "
                                                       "where kullaniciadi=:kullaniciadi and gcevap=:gcevap"),
                                        {{QStringLiteral("parola"), parola},
                                         {QStringLiteral("yenicevap"), yeniCevap},
                                         {QStringLiteral("kullaniciadi"), user},
                                         {QStringLiteral("gcevap"), kayitliCevap.toString()}});
        // The where clause holds the answer as it was read, so an answer replaced meanwhile gives
        // 0 rows and the new password is not set.
        if (n != 1)
            throw Error(QStringLiteral("Güvenlik cevabı bu arada başka bir yerde değiştirildi."));
    });
    return {};
}

} // namespace talvo
