import Kovanta

CataloguePage {
    title: "Finance & Methods"
}
