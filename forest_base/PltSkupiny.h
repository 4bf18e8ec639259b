// The PLT codes that stand for their site-type group as a whole: the
// normalised PLT of a forest type replaces each of them by its first two
// characters followed by "-" ("3Kp" -> "3K-"). Compared with letter case.
#pragma once

inline constexpr const char* kPLTzaSkupinu[] = {
    "0Kd", "0Kb", "0Ks", "0Mq", "0Mb", "0Pr", "0Rv", "0Ri", "0Yb", "0Yv", "0Yr", "0Zv", "0Zp", "0Zs",
    "1Gi", "1Lq", "1Ms", "1Mq", "1Op", "1Xh", "1Xi", "1Zi", "1Zs", "2Bl", "2DV", "2Dw", "2Hl", "2Kp",
    "2Kh", "2Lc", "2Lk", "2Sp", "2Sl", "2Zs", "3Bh", "3Bj", "3Dw", "3Dj", "3Hj", "3Jh", "3Kp", "3Ks",
    "3Kh", "3Kj", "3Lp", "3Sp", "3Sj", "3Su", "3Yi", "3Zs", "4Kp", "4Ks", "4Kh", "4Sp", "4Sh", "5Fx",
    "5Ks", "5Kd", "5Pd", "5Qr", "5Zs", "6Kd", "6Lr", "6Md", "6Nj", "6Pd", "6Qd", "6Td", "6Yj", "6Zj",
    "7Zs", "8Qv", "8Ri", "8Rv", "8Tv", "8Vg", "8Vv", "8Yv", "8Zk", "8Zt", "9Ki", "9Rv", "9Ri", "9Yy",
    "9Yb", "9Yg", "9Zk", "9Zi", "9Zg",
};
