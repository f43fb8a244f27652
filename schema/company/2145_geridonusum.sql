-- The user activity log reads two views of the same columns: v_geridonusum the deleted
-- documents (who, when: the header's deletion stamps, else the deletion log), v_geridonusumd
-- the changed ones (the last change stamps). tabloadi is the word the log's drill-down knows
-- the family by; miktar and tutar are the sums of the document's lines (0 where its lines
-- have no such column); zaciklama is the document's description.

CREATE OR ALTER VIEW v_geridonusum (
  tabloadi, zkullanici, ztip, ztarih, zsaat, zaciklama, hareketno, tarih, carino, depokod, miktar, tutar, parabirimi) AS
SELECT CAST('MALGIRIS' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASMALGIRIS' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASMALGIRIS' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASMALGIRIS' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detmalgiris d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detmalgiris d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basmalgiris b WHERE b.silindi = 1
UNION ALL
SELECT CAST('ALISIADE' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASALISIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASALISIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASALISIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detalisiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detalisiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basalisiade b WHERE b.silindi = 1
UNION ALL
SELECT CAST('SEVK' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVK' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVK' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVK' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detsevk d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detsevk d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_bassevk b WHERE b.silindi = 1
UNION ALL
SELECT CAST('SEVKIADE' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVKIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVKIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASSEVKIADE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detsevkiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detsevkiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_bassevkiade b WHERE b.silindi = 1
UNION ALL
SELECT CAST('NAKIL' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(b.geldigidepokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detnakil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(0 AS DOUBLE PRECISION), CAST(CAST(NULL AS VARCHAR(10)) AS VARCHAR(10))
  FROM sss_hr_basnakil b WHERE b.silindi = 1
UNION ALL
SELECT CAST('NAKIL FIYATLI' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKILFIYATLI' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKILFIYATLI' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'SSS_HR_BASNAKILFIYATLI' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.geldigidepokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detnakilfiyatli d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detnakilfiyatli d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basnakilfiyatli b WHERE b.silindi = 1
UNION ALL
SELECT CAST('HAVALETAHSIL' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_dethavaletahsil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_bashavaletahsil b WHERE b.silindi = 1
UNION ALL
SELECT CAST('HAVALETEDIYE' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASHAVALETEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_dethavaletediye d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_bashavaletediye b WHERE b.silindi = 1
UNION ALL
SELECT CAST('KASATAHSIL' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATAHSIL' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_detkasatahsil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_baskasatahsil b WHERE b.silindi = 1
UNION ALL
SELECT CAST('KASATEDIYE' AS VARCHAR(20)), CAST(COALESCE(b.deluser, (SELECT FIRST 1 s.kullaniciadi FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)) AS VARCHAR(50)), CAST('Silme' AS VARCHAR(50)),
       COALESCE(b.deldate, (SELECT FIRST 1 s.tarih FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), COALESCE(b.deltime, (SELECT FIRST 1 s.saat FROM silinenkayitlar s WHERE s.tablo = 'OM_HR_BASKASATEDIYE' AND s.hareketno = b.hareketno ORDER BY s.zhareketno DESC)), CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_detkasatediye d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_baskasatediye b WHERE b.silindi = 1;

CREATE OR ALTER VIEW v_geridonusumd (
  tabloadi, zkullanici, ztip, ztarih, zsaat, zaciklama, hareketno, tarih, carino, depokod, miktar, tutar, parabirimi) AS
SELECT CAST('MALGIRIS' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detmalgiris d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detmalgiris d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basmalgiris b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('ALISIADE' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detalisiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detalisiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basalisiade b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('SEVK' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detsevk d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detsevk d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_bassevk b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('SEVKIADE' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.depokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detsevkiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detsevkiade d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_bassevkiade b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('NAKIL' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(b.geldigidepokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detnakil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(0 AS DOUBLE PRECISION), CAST(CAST(NULL AS VARCHAR(10)) AS VARCHAR(10))
  FROM sss_hr_basnakil b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('NAKIL FIYATLI' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(b.geldigidepokod AS VARCHAR(50)), CAST(COALESCE((SELECT SUM(d.miktar) FROM sss_hr_detnakilfiyatli d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM sss_hr_detnakilfiyatli d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM sss_hr_basnakilfiyatli b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('HAVALETAHSIL' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_dethavaletahsil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_bashavaletahsil b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('HAVALETEDIYE' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_dethavaletediye d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_bashavaletediye b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('KASATAHSIL' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_detkasatahsil d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_baskasatahsil b WHERE b.sysupdtarih IS NOT NULL
UNION ALL
SELECT CAST('KASATEDIYE' AS VARCHAR(20)), CAST(b.sysupdkullanici AS VARCHAR(50)), CAST('Degistirme' AS VARCHAR(50)),
       b.sysupdtarih, b.sysupdsaat, CAST(b.aciklama AS VARCHAR(300)), b.hareketno, b.tarih,
       CAST(b.carino AS VARCHAR(50)), CAST(CAST(NULL AS VARCHAR(50)) AS VARCHAR(50)), CAST(0 AS DOUBLE PRECISION),
       CAST(COALESCE((SELECT SUM(d.tutar) FROM om_hr_detkasatediye d WHERE d.hareketno = b.hareketno), 0) AS DOUBLE PRECISION), CAST(b.parabirimi AS VARCHAR(10))
  FROM om_hr_baskasatediye b WHERE b.sysupdtarih IS NOT NULL;
