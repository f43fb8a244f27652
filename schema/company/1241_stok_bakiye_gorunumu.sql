-- Stock on hand by warehouse and stock code alone, the entry or exit signed: the narrowest
-- of the movement views, for the readers that sum a warehouse's stock per code and filter by
-- nothing else (a union carries every column of its branches into each row it passes on).
CREATE VIEW sss_v_stokbakiye (
  depokod,
  stokkod,
  miktar)
AS
  -- UMG
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_deturetimdenmalgiris l JOIN sss_hr_basuretimdenmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- MG
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- AI
  SELECT h.depokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detalisiade l JOIN sss_hr_basalisiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SV
  SELECT COALESCE(NULLIF(l.depokod, ''), h.depokod), l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SI
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detsevkiade l JOIN sss_hr_bassevkiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SR
  SELECT h.depokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detsarf l JOIN sss_hr_bassarf h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NG
  SELECT h.gittigidepokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NC
  SELECT h.geldigidepokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFG
  SELECT h.gittigidepokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFC
  SELECT h.geldigidepokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SFG
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'G'
  UNION ALL
  -- SFC
  SELECT h.depokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'C'
  UNION ALL
  -- PR
  SELECT h.depokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detperakende l JOIN sss_hr_basperakende h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PD
  SELECT h.depokod, l.stokkod, -COALESCE(l.miktar, 0)
  FROM sss_hr_detperakendedegisim l JOIN sss_hr_basperakendedegisim h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PI
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM sss_hr_detperakendeiade l JOIN sss_hr_basperakendeiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- DMG
  SELECT h.depokod, l.stokkod, COALESCE(l.miktar, 0)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1;
