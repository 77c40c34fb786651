package java.text;

/**
 * Normalization lookups over the generated NormalizerData: canonical combining classes, full
 * canonical and compatibility decompositions (Hangul syllables by algorithm) and primary
 * composites. Arrays are sorted by code point and searched by halving; built on first use.
 */
final class NormalizerTables {
    private NormalizerTables() {}

    static final int S_BASE = 0xAC00, L_BASE = 0x1100, V_BASE = 0x1161, T_BASE = 0x11A7;
    static final int L_COUNT = 19, V_COUNT = 21, T_COUNT = 28;
    static final int N_COUNT = V_COUNT * T_COUNT, S_COUNT = L_COUNT * N_COUNT;

    private static int[] classKeys;
    private static byte[] classValues;
    private static int[] decompKeys;
    /** Index into decompData of each key's canonical count, then its parts, then compat. */
    private static int[] decompIndex;
    private static int[] decompData;
    private static long[] compositeKeys;
    private static int[] compositeValues;

    private static int[] decode(String[] chunks) {
        int n = 0;
        for (int i = 0; i < chunks.length; i++) {
            n += chunks[i].length() / 2;
        }
        int[] out = new int[n];
        int k = 0;
        for (int i = 0; i < chunks.length; i++) {
            String s = chunks[i];
            for (int j = 0; j < s.length(); j += 2) {
                out[k++] = ((s.charAt(j) - 0x100) << 11) | (s.charAt(j + 1) - 0x100);
            }
        }
        return out;
    }

    private static synchronized void load() {
        if (classKeys != null) {
            return;
        }
        int[] classes = decode(NormalizerData.COMBINING_CLASSES);
        int[] keys = new int[classes.length / 2];
        byte[] values = new byte[keys.length];
        for (int i = 0; i < keys.length; i++) {
            keys[i] = classes[2 * i];
            values[i] = (byte) classes[2 * i + 1];
        }
        int[] data = decode(NormalizerData.DECOMPOSITIONS);
        int count = 0;
        for (int p = 0; p < data.length; count++) {
            p += 1;
            p += data[p] + 1;
            p += data[p] + 1;
        }
        int[] dKeys = new int[count];
        int[] dIndex = new int[count];
        int p = 0;
        for (int i = 0; i < count; i++) {
            dKeys[i] = data[p];
            dIndex[i] = p + 1;
            p += 1;
            p += data[p] + 1;
            p += data[p] + 1;
        }
        int[] comp = decode(NormalizerData.COMPOSITES);
        long[] cKeys = new long[comp.length / 3];
        int[] cValues = new int[cKeys.length];
        for (int i = 0; i < cKeys.length; i++) {
            cKeys[i] = ((long) comp[3 * i] << 21) | comp[3 * i + 1];
            cValues[i] = comp[3 * i + 2];
        }
        decompKeys = dKeys;
        decompIndex = dIndex;
        decompData = data;
        compositeKeys = cKeys;
        compositeValues = cValues;
        classValues = values;
        classKeys = keys;
    }

    private static int search(int[] keys, int key) {
        int low = 0, high = keys.length - 1;
        while (low <= high) {
            int mid = (low + high) >>> 1;
            int k = keys[mid];
            if (k < key) {
                low = mid + 1;
            } else if (k > key) {
                high = mid - 1;
            } else {
                return mid;
            }
        }
        return -1;
    }

    static int combiningClass(int cp) {
        if (cp < 0x300) {
            return 0;
        }
        load();
        int i = search(classKeys, cp);
        return i < 0 ? 0 : classValues[i] & 0xFF;
    }

    /**
     * The full decomposition of cp (canonical, or compatibility if compat) appended to out; false
     * with nothing appended when cp has none.
     */
    static boolean decompose(int cp, boolean compat, StringBuilder out) {
        if (cp < 0xA0) {
            return false;
        }
        if (cp >= S_BASE && cp < S_BASE + S_COUNT) {
            int s = cp - S_BASE;
            out.append((char) (L_BASE + s / N_COUNT));
            out.append((char) (V_BASE + (s % N_COUNT) / T_COUNT));
            if (s % T_COUNT != 0) {
                out.append((char) (T_BASE + s % T_COUNT));
            }
            return true;
        }
        load();
        int i = search(decompKeys, cp);
        if (i < 0) {
            return false;
        }
        int p = decompIndex[i];
        int n = decompData[p];
        if (compat) {
            p += n + 1;
            n = decompData[p];
        } else if (n == 0) {
            return false;
        }
        for (int k = 1; k <= n; k++) {
            out.appendCodePoint(decompData[p + k]);
        }
        return true;
    }

    /** The primary composite of first and second, or -1. */
    static int compose(int first, int second) {
        if (first >= L_BASE && first < L_BASE + L_COUNT && second >= V_BASE && second < V_BASE + V_COUNT) {
            return S_BASE + ((first - L_BASE) * V_COUNT + (second - V_BASE)) * T_COUNT;
        }
        if (first >= S_BASE && first < S_BASE + S_COUNT && (first - S_BASE) % T_COUNT == 0
                && second > T_BASE && second < T_BASE + T_COUNT) {
            return first + (second - T_BASE);
        }
        load();
        long key = ((long) first << 21) | second;
        int low = 0, high = compositeKeys.length - 1;
        while (low <= high) {
            int mid = (low + high) >>> 1;
            long k = compositeKeys[mid];
            if (k < key) {
                low = mid + 1;
            } else if (k > key) {
                high = mid - 1;
            } else {
                return compositeValues[mid];
            }
        }
        return -1;
    }

    /** Decomposes text fully and puts each run of combining marks in canonical order. */
    static String decomposeAll(CharSequence text, boolean compat) {
        int length = text.length();
        StringBuilder out = new StringBuilder(length + 8);
        for (int i = 0; i < length; ) {
            int cp = Character.codePointAt(text, i);
            i += Character.charCount(cp);
            if (!decompose(cp, compat, out)) {
                out.appendCodePoint(cp);
            }
        }
        reorder(out);
        return out.toString();
    }

    /** Stable sort by combining class of each run of non-starters (code points, in place). */
    private static void reorder(StringBuilder s) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int cp = s.codePointAt(i);
            int cc = combiningClass(cp);
            if (cc == 0) {
                i += Character.charCount(cp);
                continue;
            }
            int start = i;
            int end = i;
            boolean supplementary = false;
            while (end < n) {
                int c = s.codePointAt(end);
                if (combiningClass(c) == 0) {
                    break;
                }
                supplementary |= c > 0xFFFF;
                end += Character.charCount(c);
            }
            if (end - start > 1) {
                int[] cps = new int[end - start];
                int m = 0;
                for (int k = start; k < end; ) {
                    int c = s.codePointAt(k);
                    cps[m++] = c;
                    k += Character.charCount(c);
                }
                for (int a = 1; a < m; a++) {
                    int c = cps[a];
                    int cc2 = combiningClass(c);
                    int b = a - 1;
                    while (b >= 0 && combiningClass(cps[b]) > cc2) {
                        cps[b + 1] = cps[b];
                        b--;
                    }
                    cps[b + 1] = c;
                }
                StringBuilder sorted = new StringBuilder(end - start);
                for (int a = 0; a < m; a++) {
                    sorted.appendCodePoint(cps[a]);
                }
                s.replace(start, end, sorted.toString());
            }
            i = end;
        }
    }

    /** Canonical composition of a decomposed, reordered string. */
    static String composeAll(String d) {
        int n = d.length();
        int[] cps = new int[n];
        int m = 0;
        for (int i = 0; i < n; ) {
            int cp = d.codePointAt(i);
            cps[m++] = cp;
            i += Character.charCount(cp);
        }
        int starter = -1;
        int lastClass = -1;
        int w = 0;
        for (int r = 0; r < m; r++) {
            int cp = cps[r];
            int cc = combiningClass(cp);
            if (starter >= 0 && (lastClass < cc || (lastClass == 0 && w == starter + 1))) {
                int composite = compose(cps[starter], cp);
                if (composite >= 0) {
                    cps[starter] = composite;
                    continue;
                }
            }
            if (cc == 0) {
                starter = w;
            }
            lastClass = cc;
            cps[w++] = cp;
        }
        StringBuilder out = new StringBuilder(n);
        for (int i = 0; i < w; i++) {
            out.appendCodePoint(cps[i]);
        }
        return out.toString();
    }
}
