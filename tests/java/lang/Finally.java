// try/finally in every shape (written for the oldest language level, so that compiled for
// class-file version 45 its finally blocks are subroutines): returns through finally, finally
// replacing a result or an exception, break and continue through finally, nested and
// re-entered finally blocks, long and double values live across a subroutine, and finally
// inside catch, synchronized and switch.
public class Finally {
    static StringBuffer log = new StringBuffer();

    static int returnThrough(int x) {
        try {
            return x * 2;
        } finally {
            log.append("[r").append(x).append(']');
        }
    }

    static int finallyReplacesResult(int x) {
        try {
            return x;
        } finally {
            if (x > 0) {
                return -x;
            }
        }
    }

    static String finallyReplacesException() {
        try {
            try {
                throw new IllegalStateException("first");
            } finally {
                if (log != null) {
                    throw new IllegalArgumentException("second");
                }
            }
        } catch (RuntimeException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    static int loops() {
        int total = 0;
        for (int i = 0; i < 6; i++) {
            try {
                if (i == 1) {
                    continue;
                }
                if (i == 4) {
                    break;
                }
                total += i;
            } finally {
                total += 100;
            }
        }
        return total;
    }

    static long wideValues(long a, double d) {
        long kept = a;
        double scaled = d;
        try {
            kept = kept * 3;
            if (kept > 100) {
                throw new ArithmeticException("big");
            }
        } catch (ArithmeticException e) {
            kept = -1;
        } finally {
            scaled = scaled * 2;
            kept = kept + (long) scaled;
        }
        return kept;
    }

    static String nested(int depth) {
        StringBuffer out = new StringBuffer();
        try {
            out.append('a');
            try {
                out.append('b');
                try {
                    out.append('c');
                    if (depth == 3) {
                        throw new RuntimeException("deep");
                    }
                } finally {
                    out.append('C');
                }
                if (depth == 2) {
                    return out.append("!2").toString();
                }
            } finally {
                out.append('B');
            }
        } catch (RuntimeException e) {
            out.append('x');
        } finally {
            out.append('A');
        }
        return out.toString();
    }

    static int finallyInCatch(int x) {
        int result = 0;
        try {
            result = 10 / x;
        } catch (ArithmeticException e) {
            try {
                result = -10;
            } finally {
                result -= 1;
            }
        } finally {
            result *= 2;
        }
        return result;
    }

    static String inSynchronized(Object lock, boolean fail) {
        String state = "start";
        try {
            synchronized (lock) {
                try {
                    if (fail) {
                        throw new IllegalStateException("inside");
                    }
                    state = "done";
                } finally {
                    state = state + ",finally";
                }
            }
        } catch (IllegalStateException e) {
            state = state + ",caught";
        }
        return state + ",held=" + Thread.holdsLock(lock);
    }

    static String inSwitch(int key) {
        String out = "";
        switch (key) {
            case 1:
                try {
                    out = "one";
                    break;
                } finally {
                    out = out + "+";
                }
            case 2:
                try {
                    return "two";
                } finally {
                    log.append("[s2]");
                }
            default:
                out = "other";
        }
        return out;
    }

    static int finallyInFinally(int x) {
        int value = x;
        try {
            value += 1;
        } finally {
            try {
                value *= 10;
                if (x < 0) {
                    throw new RuntimeException("inner");
                }
            } catch (RuntimeException e) {
                value = 0;
            } finally {
                value += 7;
            }
        }
        return value;
    }

    public static void main(String[] args) {
        System.out.println("return through: " + returnThrough(5) + " " + log);
        System.out.println("replaced result: " + finallyReplacesResult(3) + " " + finallyReplacesResult(-3));
        System.out.println("replaced exception: " + finallyReplacesException());
        System.out.println("loops: " + loops());
        System.out.println("wide values: " + wideValues(7, 1.25) + " " + wideValues(50, 2.5));
        System.out.println("nested: " + nested(1) + " " + nested(2) + " " + nested(3));
        System.out.println("finally in catch: " + finallyInCatch(5) + " " + finallyInCatch(0));
        Object lock = new Object();
        System.out.println("synchronized: " + inSynchronized(lock, false) + " / " + inSynchronized(lock, true));
        System.out.println("switch: " + inSwitch(1) + " " + inSwitch(2) + " " + inSwitch(3) + " " + log);
        System.out.println("finally in finally: " + finallyInFinally(2) + " " + finallyInFinally(-2));
    }
}
