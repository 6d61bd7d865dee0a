page backdrop=story/backdrops/gallery speaker=Name_Drovik term=Story_Picture_PC7
  prop pictures/picture7 x=60 y=-50 scale=1.6
  figure drovik1 smile x=-125 y=-190 scale=0.9
  prop story/props/sparkles x=180 y=110 scale=0.5
