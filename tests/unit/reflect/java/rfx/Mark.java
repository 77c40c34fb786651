package rfx;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/* An annotation type with one element. */
@Retention(RetentionPolicy.RUNTIME)
public @interface Mark {
    int level();
}
