page backdrop=rooms/room19 speaker=Name_Drovik term=Story_Dress_D10
  figure drovik10 smile x=-20 y=-185 scale=1.05
