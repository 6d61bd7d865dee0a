page backdrop=rooms/room9 speaker=Alba12 term=Story_AlbaGomin13_1
  figure worker13 sad x=-70 y=-240 scale=1.3
  prop artifacts/artifact13 x=130 y=-60

page backdrop=story/backdrops/hill speaker=Alba12 term=Story_AlbaGomin13_2
  figure worker13 cry x=-60 y=-165 scale=0.7

page backdrop=rooms/room9 speaker=Name_Drovik term=Story_AlbaGomin13_3
  figure drovik1 smile x=-125 y=-175 scale=0.9
  figure worker13 shocked x=125 y=-175 scale=0.9 flip
  prop story/props/sprout x=5 y=-180
