package exc;

// Handlers for what the VM throws. The throwables come from the VM (division by zero, null,
// stack overflow, the tests' own): Java code cannot make one yet, since Throwable's
// constructors need a native that is not bound.
public class Dispatch {
  static int divide(int z) {
    return 10 / z;
  }

  // The exception of the callee is caught by the caller whose invoke lies in the range.
  static int callerCatches(int z) {
    try {
      return divide(z);
    } catch (ArithmeticException e) {
      return -1;
    }
  }

  // A catch type that cannot be loaded neither matches nor replaces the exception.
  static int missingTypeFirst(int z) {
    try {
      return divide(z);
    } catch (Gone e) {
      return -2;
    } catch (ArithmeticException e) {
      return -1;
    }
  }

  static int missingTypeOnly(int z) {
    try {
      return divide(z);
    } catch (Gone e) {
      return -2;
    }
  }

  static int throwNull(int unused) {
    RuntimeException e = null;
    try {
      throw e;
    } catch (NullPointerException caught) {
      return -1;
    }
  }

  static void throwNullUncaught() {
    RuntimeException e = null;
    throw e;
  }

  static int npe(int[] values) {
    try {
      return values[0];
    } catch (NullPointerException e) {
      return -5;
    }
  }

  static int deep(int n) {
    return deep(n + 1) + 1;
  }

  // Stack exhaustion reaches these handlers with their catch types unresolved.
  static int overflowCaughtAsError() {
    try {
      return deep(0);
    } catch (Error e) {
      return -3;
    }
  }

  static int overflowNotRuntime() {
    try {
      return deep(0);
    } catch (RuntimeException e) {
      return -4;
    }
  }

  static void thrower(Throwable t) throws Throwable {
    throw t;
  }

  // 1 when the throwable given was caught here.
  static synchronized int catchAny(Throwable t) {
    try {
      thrower(t);
      return 0;
    } catch (Throwable caught) {
      return 1;
    }
  }

  // The exception of divide, caught and handed out.
  static Throwable caught(int z) {
    try {
      divide(z);
      return null;
    } catch (ArithmeticException e) {
      return e;
    }
  }
}
