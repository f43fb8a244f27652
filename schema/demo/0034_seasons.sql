-- The seasons, categories and themes the demo model cards choose from.

INSERT INTO sss_pr_sezon (unvan) SELECT '2026 YAZ' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_sezon WHERE unvan = '2026 YAZ');
INSERT INTO sss_pr_sezon (unvan) SELECT '2026 KIŞ' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_sezon WHERE unvan = '2026 KIŞ');
INSERT INTO sss_pr_sezon (unvan) SELECT '2027 YAZ' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_sezon WHERE unvan = '2027 YAZ');

INSERT INTO sss_pr_kategori (unvan) SELECT 'ERKEK' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_kategori WHERE unvan = 'ERKEK');
INSERT INTO sss_pr_kategori (unvan) SELECT 'KADIN' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_kategori WHERE unvan = 'KADIN');
INSERT INTO sss_pr_kategori (unvan) SELECT 'ÇOCUK' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_kategori WHERE unvan = 'ÇOCUK');

INSERT INTO sss_pr_tema (unvan) SELECT 'BASIC' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_tema WHERE unvan = 'BASIC');
INSERT INTO sss_pr_tema (unvan) SELECT 'OFİS' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_tema WHERE unvan = 'OFİS');
INSERT INTO sss_pr_tema (unvan) SELECT 'SPOR' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_tema WHERE unvan = 'SPOR');
