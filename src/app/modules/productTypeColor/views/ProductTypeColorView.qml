import Kovanta

CataloguePage {
    title: "Type & Color"
}
